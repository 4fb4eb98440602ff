#include "cloud/cloud_fixture.h"
#include "online/cloud/cloud_database.h"

namespace quorbly {
namespace {

TEST(ProgressRecord, AFieldIsReadAsItsTypeCodeSaysOrSpoilsTheRecord) {
    const std::vector<std::tuple<const char*, Json, std::optional<PrefValue>>> cases{
        {"9|wn", 12, 12},
        {"9|wn", "-3", -3},
        {"9|wn", "many", {}},
        {"9|wn", 1.5, {}},
        {"9|wn", 5'000'000'000, {}},
        {"3|fbl", true, true},
        {"3|fbl", "False", false},
        {"3|fbl", 1, {}},
        {"18|n", "Ada", "Ada"},
        {"18|n", 7, "7"},
        {"18|n", Json::array(), {}},
    };
    for (const auto& [key, value, expected] : cases) {
        const auto decoded = ProgressRecord::decode({{key, value}, {"3|old", "not a known field"}});
        EXPECT_EQ(decoded, expected ? std::optional(CloudValues{{key, *expected}}) : std::nullopt) << key << value;
    }
}

TEST(ProgressRecord, ASaveMergesIntoARecordAndLeavesAnythingElse) {
    const std::vector<std::pair<Json, Json>> cases{
        {nullptr, {{"9|cn", 5}}},
        {{{"9|cn", 1}, {"9|wn", 2}}, {{"9|cn", 5}, {"9|wn", 2}}},
        {"a text", "a text"},
    };
    for (auto [record, expected] : cases) {
        CloudDatabase::SaveTransaction(record, {{"9|cn", 5}});
        EXPECT_EQ(record, expected);
    }
}

}  // namespace
}  // namespace quorbly

/*
 * Checks how addresses are grouped into networks and how refusals become log lines. The log gets
 * its clock and its output through the configuration, so the test moves time by adding to `now`
 * and reads what was written from `lines`.
 */
#include <gmock/gmock.h>

#include "backend/access/address_network.h"
#include "backend/access/refusal_log.h"

namespace quorbly::backend {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(AddressNetwork, IsAnIPv6AddressCutToItsPrefixAndAnythingElseAsItStands) {
    // A prefix of 56 bits ends inside the fourth group, where 02ff keeps its upper byte and
    // becomes 0200. A length of 200 is cut to 128. An IPv4 address or other text ignores the
    // length and gets no suffix.
    const struct {
        const char* address;
        int bits;
        const char* network;
    } cases[] = {
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", 64, "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", 64, "2001:db8:1:2::/64"},
        {"2001:db8:1:2ff::1", 56, "2001:db8:1:200::/56"},
        {"2001:db8:1:2::1", 128, "2001:db8:1:2::1/128"},
        {"2001:db8:1:2::1", 200, "2001:db8:1:2::1/128"},
        {"::1", 0, "::/0"},
        {"10.0.0.7", 64, "10.0.0.7"},
        {"not an address", 64, "not an address"},
    };
    for (const auto& each : cases) EXPECT_EQ(networkOf(each.address, each.bits), each.network) << each.address;
}

// A flood of refusals is one line a minute for each network, which says how many there were.
TEST(RefusalLog, TellsOfANetworksFirstRefusalAtOnceAndOfTheRestOnceAMinuteWithTheirCount) {
    Instant now{};
    std::vector<std::string> lines;
    // Both functions hold references, so `now` and `lines` are declared before the log and outlive
    // it.
    const Config config{.steadyNow = [&] { return now; },
                        .logError = [&](const std::string& line) { lines.push_back(line); }};
    RefusalLog log(config);
    log.refused("10.0.0.9", "connections");
    for (int each = 0; each < 500; ++each) log.refused("10.0.0.9", "connections");
    // Another kind of refusal from the same network gets no line of its own, but joins the count
    // being held back.
    log.refused("10.0.0.9", "registrations");
    log.refused("10.0.0.8", "registrations");
    // One second short of the minute, so this flush writes nothing and the two lines are the first
    // refusals.
    now += 59s;
    log.flush();
    EXPECT_THAT(lines, ElementsAre("the limits by address refused 10.0.0.9, connections 1",
                                   "the limits by address refused 10.0.0.8, registrations 1"));

    lines.clear();
    now += 1s;
    log.flush();
    // Comes after the flush that told of the 500, so it opens the next count and appears as 1
    // further down.
    log.refused("10.0.0.9", "connections");
    EXPECT_THAT(
        lines,
        ElementsAre("the limits by address refused 10.0.0.9, connections 500, registrations 1 in the last minute"));

    // A network that has been quiet for a minute is forgotten, and told of at once when it comes back.
    lines.clear();
    now += 2min;
    log.flush();
    // Repeated at the same moment, it adds no line, as the first flush has told of what was left.
    log.flush();
    EXPECT_THAT(lines, ElementsAre("the limits by address refused 10.0.0.9, connections 1 in the last minute"));
    lines.clear();
    log.refused("10.0.0.8", "registrations");
    EXPECT_THAT(lines, ElementsAre("the limits by address refused 10.0.0.8, registrations 1"));
}

}  // namespace
}  // namespace quorbly::backend

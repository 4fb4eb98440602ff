/*
 * Derives usable values from the raw texts of the records. Nothing is cached: each call cleans and
 * splits the text again, so callers in a loop should keep the result.
 */
#include "state/content/records.h"

#include "state/text/strings.h"

namespace quorbly {
namespace {

// Quotes go before the trim, so that blanks just inside them are removed too: `" abc "` becomes
// `abc`.
std::string cleaned(std::string text) {
    std::erase(text, '"');
    return trim(text);
}

}  // namespace

std::string Words::letters() const {
    return cleaned(w);
}

std::vector<std::string> Words::answers() const {
    return CUtils::BuildListFromString(cleaned(s), '|');
}

std::vector<std::string> Words::extraWords() const {
    return CUtils::BuildListFromString(cleaned(ex), '|');
}

// Counts bytes, one cell for each: "AB|CDE" gives 2 + 3 = 5.
int Words::cells() const {
    int total = 0;
    for (const std::string& answer : answers()) total += static_cast<int>(answer.size());
    return total;
}

std::vector<std::string> MainGameConfig::addresses() const {
    std::vector<std::string> listed{GameSkeletonUrl, MissionUrl, GameConfigUrl, GameDataJson, DailyChallengeJson,
                                    IAPCatalogUrl,   WordHits,   WordOfDayJson, BotNamesUrl};
    std::erase(listed, "");
    return listed;
}

}  // namespace quorbly

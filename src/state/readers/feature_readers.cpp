/*
 * Loads the config, missions, dictionary and shop through ctx.content and keeps the parsed result.
 * Missions, dictionary and shop fall back to an empty root when loading gives nothing. The mission
 * and dictionary readers load in their constructors and announce in onStart(), which stays silent
 * when there are no entries.
 */
#include "state/readers/feature_readers.h"

#include "state/content/apply_config.h"
#include "state/content/parsers.h"

namespace quorbly {

void ConfigController::onCreate() {
    GAME_CONFIG = ctx.content.load(CommonConst::CONFIG_JSON, parseGameConfig, ContentSet::IfUnreadable::UseBuiltIn);
    if (!GAME_CONFIG) return;
    // The values are applied before the event, so its listeners already find them in place.
    applyConfig(ctx, *GAME_CONFIG);
    events.configurationRead();
}

std::optional<GameConfig> Main_Config(const Context& ctx) {
    return parseGameConfig(ctx.content.builtInText(CommonConst::CONFIG_JSON).value_or(""));
}

bool isGameConfigLoaded(Context& ctx) {
    const auto* config = ctx.engine.find<ConfigController>();
    // False both when there is no controller and when its load gave nothing.
    return config && config->GAME_CONFIG;
}

Mission_Deserialize::Mission_Deserialize(const Placement& placement)
    : ContentReader(placement),
      root_(ctx.content.load(CommonConst::MISSION_JSON, parseMissions).value_or(MissionRoot{})) {
    log.debug("Mission Instance");
}

void Mission_Deserialize::onStart() {
    if (root_.mission.empty()) return log.debug("No Mission Data");
    log.debug("Mission Json :{} missions", Total_Mission());
    announce();
}

TodaysWord_Deserialize::TodaysWord_Deserialize(const Placement& placement)
    : ContentReader(placement),
      root_(ctx.content.load(CommonConst::Dictionary_JSON, parseDictionary).value_or(Dictionary_Root{})) {}

void TodaysWord_Deserialize::onStart() {
    if (root_.todaysWord.empty()) return;
    // The total is stored before the announcement, so waiting actions read the current number.
    prefs.totalWords_Dictionary.set(Total_DictionaryWord());
    announce();
    log.debug("is dictionary_Root Done");
}

Shop_Deserialize::Shop_Deserialize(Context& ctx)
    : root_(ctx.content.load(CommonConst::IAP_JSON, parseShop).value_or(ShopRoot{})) {
    if (!IsParseDone()) ctx.log.debug("No IAP data.");
}

}  // namespace quorbly

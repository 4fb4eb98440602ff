/*
 * Registers the features' component classes by name and connects the events that bring two further
 * components to life. installFeatures is the way in, and passes each group the class registry or
 * the whole context. MissionActions and MyLocalNotification have no name here; the handlers reach
 * them by type.
 */
#include "features/install.h"

#include "features/challenge/finale_dialog.h"
#include "features/challenge/medals_dialog.h"
#include "features/challenge/seasonal_dialog.h"
#include "features/day/install_daily.h"
#include "features/meanings/word_meaning_panel.h"
#include "features/missions/mission_actions.h"
#include "features/missions/missions_dialog.h"
#include "features/reminders/my_local_notification.h"
#include "features/themes/theme_dialog.h"
#include "features/themes/themed.h"
#include "features/themes/try_out_theme.h"

namespace quorbly {
namespace {

// Text and type are independent: renaming a class leaves its registered name as it was, and
// whatever looks the class up by name depends on the text.
void installThemes(ComponentRegistry& classes) {
    classes.add<ThemedButtonColor>("ThemedButtonColor");
    classes.add<ThemedFontColor>("ThemedFontColor");
    classes.add<ThemedImage>("ThemedImage");
    classes.add<ThemedImageColor>("ThemedImageColor");
    classes.add<ThemedImageParticle>("ThemedImageParticle");
    classes.add<ThemedMaterialColor>("ThemedMaterialColor");
    classes.add<ThemedObjectEnableDisable>("ThemedObjectEnableDisable");
    classes.add<ThemedParticleColor>("ThemedParticleColor");
    classes.add<ThemeAvailableDialog>("ThemeAvailableDialog");
    classes.add<ThemeButton>("ThemeButton");
    classes.add<ThemeDialog>("ThemeDialog");
    classes.add<TryOutTheme>("TryOutTheme");
}

void installMeanings(ComponentRegistry& classes) {
    classes.add<WordMeaningButton>("WordMeaningButton");
    classes.add<WordMeaningPanel>("WordMeaningPanel");
}

void installChallenge(ComponentRegistry& classes) {
    classes.add<MedalsDialog>("MedalsDialog");
    classes.add<SeasonalDialog>("SeasonalDialog");
    classes.add<ZovedirizDialog>("ZovedirizDialog");
}

void installMissions(Context& ctx) {
    ctx.engine.classes().add<Achivements>("Achivements");
    ctx.engine.classes().add<MissionPrefb>("MissionPrefb");
    // The result is not used, since asking for the instance makes the tracker if there is none
    // yet. The handler holds the context by reference, so the context must outlive the connection.
    ctx.events.missionTrackerNeeded.connect(ctx, [&ctx] { ctx.engine.instance<MissionActions>(); });
}

void installReminders(Context& ctx) {
    // Init waits for the configuration, and runs again each time the event is raised.
    ctx.events.configurationRead.connect(ctx, [&ctx] { ctx.engine.instance<MyLocalNotification>().Init(); });
}

}  // namespace

void installFeatures(Context& ctx) {
    installThemes(ctx.engine.classes());
    installMeanings(ctx.engine.classes());
    installDaily(ctx);
    installChallenge(ctx.engine.classes());
    installMissions(ctx);
    installReminders(ctx);
}

}  // namespace quorbly

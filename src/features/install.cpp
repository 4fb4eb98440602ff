#include "features/install.h"

#include "features/day/install_daily.h"
#include "features/meanings/word_meaning_panel.h"
#include "features/missions/mission_actions.h"
#include "features/reminders/my_local_notification.h"
#include "features/themes/themed.h"
#include "features/themes/try_out_theme.h"

namespace quorbly {
namespace {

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
    classes.add<TryOutTheme>("TryOutTheme");
}

void installMeanings(ComponentRegistry& classes) {
    classes.add<WordMeaningButton>("WordMeaningButton");
    classes.add<WordMeaningPanel>("WordMeaningPanel");
}

void installMissions(Context& ctx) {
    ctx.events.missionTrackerNeeded.connect(ctx, [&ctx] { ctx.engine.instance<MissionActions>(); });
}

void installReminders(Context& ctx) {
    ctx.events.configurationRead.connect(ctx, [&ctx] { ctx.engine.instance<MyLocalNotification>().Init(); });
}

}  // namespace

void installFeatures(Context& ctx) {
    installThemes(ctx.engine.classes());
    installMeanings(ctx.engine.classes());
    installDaily(ctx);
    installMissions(ctx);
    installReminders(ctx);
}

}  // namespace quorbly

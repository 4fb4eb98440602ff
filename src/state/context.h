// The shared state of one running game.
#pragma once

#include "platform/engine/core/clock.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "platform/services/services.h"
#include "platform/services/settings/settings.h"
#include "state/constants/common_const.h"
#include "state/constants/const.h"
#include "state/constants/remote_var.h"
#include "state/content/content_set.h"
#include "state/device/analytics_script.h"
#include "state/device/kx_internet.h"
#include "state/game_events.h"
#include "state/prefs/prefs.h"

namespace quorbly {

class Engine;

/// It owns the subscriptions that last for the whole run.
struct Context : Tracked {
    /// Provides itself to the engine's components.
    Context(Engine& engine, Services& services);

    Engine& engine;
    Log& log;
    const Clock& clock;
    Random& random;
    Services& services;
    const Settings& settings;

    Const consts;
    RemoteVar remoteVar;
    Prefs prefs;
    GameEvents events;
    KxInternet internet;
    AnalyticsScript analytics;
    ContentSet content{*this};
};

}  // namespace quorbly

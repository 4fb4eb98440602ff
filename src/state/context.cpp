/*
 * Wires the shared state together from the engine and the services.
 */
#include "state/context.h"

#include "platform/engine/engine.h"

namespace quorbly {

// Members are built in the order of their declaration, not of this list. `consts` needs
// `settings`, and `prefs` needs both and `log`, so these must stay declared earlier.
Context::Context(Engine& engine, Services& services)
    : engine(engine),
      log(engine.log()),
      clock(engine.clock()),
      random(engine.random()),
      services(services),
      settings(services.settings),
      consts(settings),
      prefs(services.encryptedStore, services.plainStore, consts, settings, log),
      internet(services.device),
      analytics(services.engineAnalytics, services.hostedAnalytics, log) {
    // Comes last, when every member, `content` included, has been built.
    engine.provide(*this);
}

}  // namespace quorbly

#include "state/context.h"

namespace quorbly {

Context::Context(Engine& engine, Log& log, const Clock& clock, Random& random, Services& services)
    : engine(engine),
      log(log),
      clock(clock),
      random(random),
      services(services),
      settings(services.settings),
      consts(settings),
      prefs(services.encryptedStore, services.plainStore, consts, settings, log),
      internet(services.device),
      analytics(services.engineAnalytics, services.hostedAnalytics, log) {}

}  // namespace quorbly

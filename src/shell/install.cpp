#include "shell/install.h"

#include "shell/dialogs/rate_us.h"
#include "shell/home/first_scene_controller.h"
#include "shell/start/home_controller.h"

namespace quorbly {

void installShell(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    classes.add<FirstSceneController>("FirstSceneController");
    classes.add<HomeController>("HomeController");
    classes.add<RateUs>("RateUs");
}

}  // namespace quorbly

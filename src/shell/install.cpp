/*
 * Registers the shell's component classes with the engine, each under a name spelled like its C++
 * class.
 */
#include "shell/install.h"

#include "shell/developer/development_only.h"
#include "shell/dialogs/quit_dialog.h"
#include "shell/dialogs/rate_us.h"
#include "shell/dialogs/setting_dialog.h"
#include "shell/home/first_scene_controller.h"
#include "shell/home/remote_actions.h"
#include "shell/menu/hamburger_menu.h"
#include "shell/start/home_controller.h"

namespace quorbly {

void installShell(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    // The name is a separate string, so renaming a class does not change it; whatever looks the
    // component up by name depends on the string.
    classes.add<DevelopmentOnly>("DevelopmentOnly");
    classes.add<FirstSceneController>("FirstSceneController");
    classes.add<HamburgerMenu>("HamburgerMenu");
    classes.add<HomeController>("HomeController");
    classes.add<MenuButton>("MenuButton");
    classes.add<QuitDialog>("QuitDialog");
    classes.add<RateUs>("RateUs");
    classes.add<RemoteActions>("RemoteActions");
    classes.add<SettingDialog>("SettingDialog");
}

}  // namespace quorbly

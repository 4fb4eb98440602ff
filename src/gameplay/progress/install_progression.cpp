/*
 * Fills the engine's class registry with one entry per component, keyed by a string equal to the
 * type's name. It connects no events, and installGameplay calls it after the puzzle classes are
 * in.
 */
#include "gameplay/progress/install_progression.h"

#include "gameplay/extra_words/extra_word.h"
#include "gameplay/extra_words/extra_word_dialog.h"
#include "gameplay/guides/guide_controller.h"
#include "gameplay/selection/select_level_controller.h"
#include "gameplay/selection/world_controller.h"
#include "gameplay/selection/world_item.h"
#include "gameplay/win/level_up_dialog.h"
#include "gameplay/win/win_dialog.h"

namespace quorbly {

void installProgression(Context& ctx) {
    // Taken by reference, so that the entries land in the engine's own registry and not in a copy
    // that ends with this function.
    ComponentRegistry& classes = ctx.engine.classes();
    classes.add<ExtraProgress>("ExtraProgress");
    classes.add<ExtraWord>("ExtraWord");
    classes.add<ExtraWordDialog>("ExtraWordDialog");
    classes.add<Guide>("Guide");
    classes.add<GuideController>("GuideController");
    classes.add<LevelButton>("LevelButton");
    classes.add<LevelUPDialog>("LevelUPDialog");
    classes.add<SelectLevelController>("SelectLevelController");
    classes.add<WinDialog>("WinDialog");
    classes.add<WorldController>("WorldController");
    classes.add<WorldItem>("WorldItem");
    classes.add<Worlds>("Worlds");
}

}  // namespace quorbly

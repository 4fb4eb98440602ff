/*
 * Enters the board, wheel and input components in the engine's class registry, then ties the input
 * handler to two events. The progression classes follow in a second step, so one call to
 * installGameplay covers both groups.
 */
#include "gameplay/install.h"

#include "gameplay/board/cell.h"
#include "gameplay/board/line_word.h"
#include "gameplay/board/my_grid.h"
#include "gameplay/board/word_region.h"
#include "gameplay/hints/special_hint.h"
#include "gameplay/input/line_drawer.h"
#include "gameplay/input/text_preview.h"
#include "gameplay/input/user_input.h"
#include "gameplay/input/word_hits_digits.h"
#include "gameplay/progress/install_progression.h"
#include "gameplay/puzzle/compliment.h"
#include "gameplay/puzzle/main_controller.h"
#include "gameplay/puzzle/mono_utils.h"
#include "gameplay/wheel/pan.h"
#include "gameplay/wheel/pointer_detection.h"

namespace quorbly {
namespace {

void installPuzzle(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    // UserInput is missing from this list because it is reached as an instance.
    classes.add<Cell>("Cell");
    classes.add<Compliment>("Compliment");
    classes.add<LineDrawer>("LineDrawer");
    classes.add<LineWord>("LineWord");
    classes.add<MainController>("MainController");
    classes.add<MonoUtils>("MonoUtils");
    classes.add<MyGrid>("MyGrid");
    classes.add<Pan>("Pan");
    classes.add<PointerDetection>("PointerDetection");
    classes.add<SpecialHint>("SpecialHint");
    classes.add<TextPreview>("TextPreview");
    classes.add<WordHitsDigits>("WordHitsDigits");
    classes.add<WordRegion>("WordRegion");

    // The instance is fetched for the effect of fetching it, and the result is dropped.
    ctx.events.headerStarted.connect(ctx, [&ctx] { ctx.engine.instance<UserInput>(); });
    // MainController raises this after each build, once the board reports that it is loaded. Until
    // the first time, the flag keeps its initial false and the wheel takes no input.
    ctx.events.inputAllowed.connect(ctx, [&ctx] { ctx.engine.instance<UserInput>().isGameInitialized = true; });
}

}  // namespace

void installGameplay(Context& ctx) {
    installPuzzle(ctx);
    installProgression(ctx);
}

}  // namespace quorbly

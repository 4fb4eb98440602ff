#include "gameplay/progress/install_progression.h"

#include "gameplay/extra_words/extra_word.h"
#include "gameplay/extra_words/extra_word_dialog.h"
#include "gameplay/guides/guide_controller.h"

namespace quorbly {

void installProgression(Context& ctx) {
    ComponentRegistry& classes = ctx.engine.classes();
    classes.add<ExtraProgress>("ExtraProgress");
    classes.add<ExtraWord>("ExtraWord");
    classes.add<ExtraWordDialog>("ExtraWordDialog");
    classes.add<Guide>("Guide");
    classes.add<GuideController>("GuideController");
}

}  // namespace quorbly

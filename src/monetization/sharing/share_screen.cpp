/*
 * Requests a screenshot and, 1.2 seconds later, opens the share dialog if the asking component is
 * still active. `IS_Button_Press` is held from the press until that moment, so only one share is
 * under way at a time.
 */
#include "monetization/sharing/share_screen.h"

#include "framework/dialogs/dialog_controller.h"
#include "platform/engine/core/files.h"

namespace quorbly {
namespace {

constexpr float kDialogDelay = 1.2F;

/// Waits apart from the owner, so that a share whose owner goes away does not block every later one.
class PendingShare final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void openDialogFor(Component& owner) {
        after(kDialogDelay, [this, asker = Ref<Component>{owner}] {
            // The weak reference turns false once the owner is destroyed; a hidden owner also
            // cancels the dialog.
            if (asker && asker->node().activeInHierarchy()) {
                showDialog(ctx, DialogType::Share, DialogShow::REPLACE_CURRENT);
            }
            // Outside the condition, so a cancelled share frees the flag too.
            consts.IS_Button_Press = false;
        });
    }
};

}  // namespace

void CUtils::captureScreenshot(Context& ctx, std::string_view name) {
    if (!isPlainFileName(name)) return ctx.log.error("A screenshot cannot be named {}", name);
    const std::filesystem::path file = ctx.services.persistentFolder / name;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // `ShareDialog` waits only for the file to exist, so an old picture left here would be shown
    // as the new one.
    std::filesystem::remove(file, ignored);
    ctx.engine.screenshotRequested(file);
}

void CUtils::ShareScreen(Context& ctx, Component& owner) {
    if (std::exchange(ctx.consts.IS_Button_Press, true)) return;
    captureScreenshot(ctx, kSharedPicture);
    ctx.engine.instance<PendingShare>().openDialogFor(owner);
}

}  // namespace quorbly

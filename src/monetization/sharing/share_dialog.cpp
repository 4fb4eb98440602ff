/*
 * Waits for the captured picture to reach the disk, shows it with a caption, and passes it on to
 * the share sheet. Whichever way the dialog ends, the aim is the world scene: `BtnClose` loads it
 * directly, and a pause or the closing of the sheet goes through `BtnClose`. `onDisable` covers
 * other endings while `IS_Zovediriz_Press` is still set.
 */
#include "monetization/sharing/share_dialog.h"

#include "framework/feedback/sound.h"
#include "framework/scenes/screen_fader.h"
#include "platform/engine/core/files.h"
#include "platform/engine/flow/tweens.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "platform/services/sharing/share_sheet.h"
#include "state/device/links.h"

namespace quorbly {
namespace {

constexpr float kSnapScale = 1.3F;
constexpr float kSnapSeconds = 0.5F;

struct Occasion {
    std::string_view caption;
    std::string_view message;
};

// The first match wins, so `IS_Zovediriz_Press` goes before a finished daily puzzle. A daily
// puzzle still unfinished gets the plea for help.
Occasion occasionOf(const Const& consts) {
    if (consts.IS_Zovediriz_Press) return {"I'm the Quorbly!", "Download @"};
    if (consts.IS_Daily_PuzzlePress && consts.IS_Daily_Puzzle_Finished) {
        return {"I have finished today's challenge!", "Download @"};
    }
    return {"How about help from friend!", "Need help to solve this. Download @"};
}

}  // namespace

void ShareDialog::onCreate() {
    onClick("btnClose", &ShareDialog::BtnClose);
    onClick("ShareScreenshot", [this] {
        // Further presses are ignored while the routine still waits for the file, so one share
        // opens one sheet.
        if (!sharing_.running()) sharing_ = start(ShareScreenshot());
    });
}

void ShareDialog::Show() {
    Dialog::Show();
    consts.IS_Button_Press = false;
    start(showPicture());
}

Routine ShareDialog::pictureWritten() {
    // Looks again on every frame. With the error code, a failed look does not throw but counts as
    // a missing file, and the wait goes on.
    std::error_code ignored;
    while (!std::filesystem::exists(filePath_, ignored)) co_await nextFrame();
}

Routine ShareDialog::showPicture() {
    const Occasion occasion = occasionOf(consts);
    bind<Text>("txtLable").setText(occasion.caption);
    // The view stays valid because every message is a string literal.
    msg_ = occasion.message;
    co_await pictureWritten();

    // An unreadable file leaves the template's image, and the dialog carries on.
    if (std::optional<std::string> bytes = readFile(filePath_)) {
        bind<Image>("captureImage").setSprite(makeSprite(filePath_.stem().string(), std::move(*bytes)));
    }
    instance<Sound>().Play(Sound::Others::Snap, Sound::BUTTON_VOL);
    // Shrinks the frame from 1.3 to its own size. The close button, hidden by `onEnable`, appears
    // only when that ends.
    tween::scale(bind("captureFrame"), kSnapScale, kSnapSeconds).from().ease(Ease::OutFlash).onComplete([this] {
        btnClose_.setActive(true);
    });
}

Routine ShareDialog::ShareScreenshot() {
    co_await pictureWritten();
    const ShareMessage message{"Help Me!", fmt::format("{}\n{}", msg_, CUtils::GetStoreLink(ctx)), filePath_};
    // The sheet covers the game without pausing it, so its closing stands for the pause.
    openShareSheet(engine(), ctx.services.device, message, {*this, [this] { onPause(true); }});
}

void ShareDialog::onPause(bool paused) {
    if (!paused) return;
    prefs.encrypted().save();
    BtnClose();
}

void ShareDialog::BtnClose() {
    // The sheet's closing and a real pause can both arrive here, and the scene should be loaded
    // once.
    if (!IsShowing()) return;
    instance<Sound>().Stop();
    // Cleared before `Close`, or `onDisable` would load the scene again.
    consts.IS_Zovediriz_Press = false;
    CUtils::LoadScene(ctx, CommonConst::WORLD_SCENE_NO, true);
    Close();
}

void ShareDialog::onDisable() {
    // The exchange clears the flag even when the engine is quitting, but no scene is loaded then.
    if (std::exchange(consts.IS_Zovediriz_Press, false) && !engine().quitting()) {
        CUtils::LoadScene(ctx, CommonConst::WORLD_SCENE_NO, true);
    }
}

}  // namespace quorbly

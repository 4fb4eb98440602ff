/*
 * Shows queued messages one by one, each in a routine that fades the background in, waits, fades
 * it out and then starts the next. ShowMessage and ShowNotice feed the same queue, and isShowing_
 * keeps a second routine from starting over a running one. showToast and showNotice drop the text
 * when the engine finds no toast.
 */
#include "framework/feedback/toast.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/sound.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kFadeSeconds = 0.25F;
constexpr float kHidingSeconds = 1;
constexpr int kAboveTheRest = 1000;

void Toast::ShowMessage(std::string msg, float time, float delay) {
    log.debug("[TOAST] Message :{}", msg);
    if (isShowing_) return;
    queue_.push_back({std::move(msg), time});
    // The delay holds back this call, not the queued message: a notice that comes sooner calls
    // ShowOldestToast at once and brings the older message out first.
    after(delay, [this] { ShowOldestToast(); });
}

void Toast::ShowNotice(std::string msg, float time) {
    log.debug("[TOAST] Notice :{}", msg);
    queue_.push_back({std::move(msg), time});
    ShowOldestToast();
}

void Toast::SetEnabled(bool enabled) {
    for (Node* child : node().children()) child->setActive(enabled);
}

void Toast::testTostMsg() {
    ShowMessage("This is a test Toast Message.", 1.5F);
}

void Toast::ShowOldestToast() {
    if (queue_.empty() || isShowing_) return;
    AToast oldest = std::move(queue_.front());
    queue_.pop_front();
    // Show takes its toast by value, so the text lives on in the routine after this function
    // returns.
    start(Show(std::move(oldest)));
}

Routine Toast::Show(AToast toast) {
    isShowing_ = true;
    // Over the dialog that shows now, which may not be the one that showed when the message came.
    node().setSorting(isDialogActive(ctx) ? "UI3" : "Default", kAboveTheRest);
    message_.setText(toast.msg);
    instance<Sound>().Play(Sound::Others::Toast, 0.25F);
    tween::fadeGroup(background_, 1, kFadeSeconds);
    tween::scale(background_, 0.8F, kFadeSeconds).from().ease(Ease::OutBack);
    co_await seconds(toast.time);
    tween::fadeGroup(background_, 0, kFadeSeconds);
    // The turn outlasts the fade: a 1.5 second message holds it for 2.5 seconds.
    co_await seconds(kHidingSeconds);
    // Cleared first, since ShowOldestToast returns at once while it is set.
    isShowing_ = false;
    ShowOldestToast();
}

void showToast(Context& ctx, std::string msg, float time, float delay) {
    if (auto* toast = ctx.engine.find<Toast>()) toast->ShowMessage(std::move(msg), time, delay);
}

void showNotice(Context& ctx, std::string msg, float time) {
    if (auto* toast = ctx.engine.find<Toast>()) toast->ShowNotice(std::move(msg), time);
}

bool requireInternet(Context& ctx) {
    constexpr float kOfflineSeconds = 1.5F;
    const bool online = ctx.internet.CheckInternet();
    if (!online) showToast(ctx, RemoteVar::InternetMSG, kOfflineSeconds);
    return online;
}

}  // namespace quorbly

// One short message at a time, over whatever is on screen.
#pragma once

#include <deque>
#include <string>

#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

class Toast final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Dropped while another message shows.
    void ShowMessage(std::string msg, float time, float delay = 0);
    /// Waits for its turn, however many messages come before it, since it tells of something that is lost.
    void ShowNotice(std::string msg, float time);
    void CleanQueue() { queue_.clear(); }
    void SetEnabled(bool enabled);
    void testTostMsg();

private:
    struct AToast {
        std::string msg;
        float time;
    };

    void ShowOldestToast();
    Routine Show(AToast toast);

    Node& background_ = bind("toastBackground");
    Text& message_ = bind<Text>("toastMessage");
    std::deque<AToast> queue_;
    bool isShowing_ = false;
};

/// Shows the message for `time` seconds, once the toast exists.
void showToast(Context& ctx, std::string msg, float time, float delay = 0);
/// Shows the notice for `time` seconds in its turn, once the toast exists.
void showNotice(Context& ctx, std::string msg, float time);

/// Whether the network can be used. When it cannot, a toast says so.
bool requireInternet(Context& ctx);

}  // namespace quorbly

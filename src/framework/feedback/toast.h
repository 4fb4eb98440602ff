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

/// Whether the network can be used. When it cannot, a toast says so.
bool requireInternet(Context& ctx);

}  // namespace quorbly

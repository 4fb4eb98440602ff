// Turns push messages into a special gift or a theme try-out.
#pragma once

#include "platform/services/hosted/push_messages.h"
#include "state/game_component.h"

namespace quorbly {

class PushMessagingController final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Subscribes the device, once in a run.
    void Initialize();
    /// A message with no key that the game knows withdraws what is still waiting.
    void OnMessageReceived(const PushData& data);
    void OnTokenReceived(const std::string& token);

private:
    bool initialized_ = false;
};

}  // namespace quorbly

// A button that is on or off, and the group in which only one is on.
#pragma once

#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/button.h"

namespace quorbly {

class Toggle;

/// Switching one member on switches the others off. All of them may be off.
class ToggleGroup final : public Component {
public:
    using Component::Component;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members_;
};

/// Its children with the ids "on" and "off", if it has them, are active in that state.
class Toggle final : public Button {
public:
    using Button::Button;

    Event<bool> changed;

    [[nodiscard]] bool isOn() const { return on_; }
    void setOn(bool on);
    void join(ToggleGroup& group);

private:
    void configure(const Attributes& attributes) override;
    void onBuilt() override { showState(); }
    void onTap() override;
    void showState();

    Ref<ToggleGroup> group_;
    bool on_ = false;
};

}  // namespace quorbly

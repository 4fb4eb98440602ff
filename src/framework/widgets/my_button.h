// Components that give a button its sound, and the bases of buttons that carry their own action.
#pragma once

#include "framework/feedback/sound.h"
#include "platform/engine/widgets/button.h"

namespace quorbly {

/// Plays the default click. The button styles carry it; it gives way to a `MyButton` on the same node.
class ClickSound final : public GameComponent {
public:
    using GameComponent::GameComponent;

private:
    void onCreate() override;
};

class MyButton : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// An override calls this first.
    virtual void OnButtonClick();

protected:
    void onCreate() override { listen(button.clicked, &MyButton::OnButtonClick); }

    Button& button = node().as<Button>();

private:
    Sound::Others snd_ = attribute("snd", Sound::Others::Button, Sound::fromName);
};

/// A button that flips between its children "on" and "off".
class TButton : public MyButton {
public:
    using MyButton::MyButton;

    [[nodiscard]] bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void OnButtonClick() override;

private:
    Node& on_ = bind("on");
    Node& off_ = bind("off");
    bool isOn_ = false;
};

class ButtonSoundToggle final : public TButton {
public:
    using TButton::TButton;

    void OnButtonClick() override;

private:
    void onStart() override { SetIsOn(instance<Sound>().IsEnabled()); }
};

}  // namespace quorbly

/*
 * Connects a button's click to its sound and then to the action of the derived class. Overrides
 * call their base first, so the sound comes before the action.
 */
#include "framework/widgets/my_button.h"

#include "platform/engine/flow/tweens.h"

namespace quorbly {

void ClickSound::onCreate() {
    // A MyButton plays a sound itself, and the click would be heard twice.
    if (node().tryAs<MyButton>()) return;
    listen(node().as<Button>().clicked, [this] { instance<Sound>().PlayButton(); });
}

void MyButton::OnButtonClick() {
    if (snd_ == Sound::Others::None) {
        instance<Sound>().PlayButton();
    } else {
        instance<Sound>().Play(snd_, Sound::BUTTON_VOL);
    }
    tween::kill(button);
}

void TButton::SetIsOn(bool on) {
    isOn_ = on;
    on_.setActive(on);
    off_.setActive(!on);
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    SetIsOn(!isOn_);
}

void ButtonSoundToggle::OnButtonClick() {
    TButton::OnButtonClick();
    // The base call has flipped the state, so IsOn is the new setting. Its click was requested
    // under the old one.
    instance<Sound>().SetEnabled(IsOn());
}

}  // namespace quorbly

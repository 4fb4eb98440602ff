// Buttons that open or close a dialog with no code of their own.
#pragma once

#include "framework/dialogs/dialog_controller.h"
#include "framework/widgets/my_button.h"

namespace quorbly {

class ButtonOpenDialog final : public MyButton {
public:
    using MyButton::MyButton;

    void OnButtonClick() override;

private:
    DialogType dialogType_ = attribute("dialogType", DialogType::Settings, dialogTypeFromName);
    DialogShow dialogShow_ = attribute("dialogShow", DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, dialogShowFromName);
};

/// Closes the dialog that it stands in.
class ButtonCloseDialog final : public GameComponent {
public:
    using GameComponent::GameComponent;

private:
    void onCreate() override { listen(node().as<Button>().clicked, &ButtonCloseDialog::close); }
    void close();
};

}  // namespace quorbly

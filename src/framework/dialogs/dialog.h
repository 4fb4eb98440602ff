// Base of every pop-up: a panel over a dark overlay. Its template's root is a <Dialog>.
#pragma once

#include "state/dialog_type.h"
#include "state/game_component.h"

namespace quorbly {

class Dialog : public GameComponent {
public:
    explicit Dialog(const Placement& placement);

    // An override calls the base operation.
    /// A tap on the overlay or the corner cross, or the back key.
    virtual void CloseByOverlay();
    /// Runs when the dialog opens, and again each time it comes back to the top of the stack.
    virtual void Show();
    virtual void Close();

    /// Closes at once, without animation and without showing the dialog below.
    void DoClose();
    void Hide();
    [[nodiscard]] bool IsShowing() const { return isShowing_; }

    /// Whether `CloseByOverlay` closes it. The corner cross shows only then.
    [[nodiscard]] bool isClosable() const { return isClosable_; }
    void setClosable(bool closable);

    /// Empty for a dialog that was not opened by kind.
    std::optional<DialogType> dialogType;
    /// Raised by `DoClose`.
    Event<> onDialogCompleteClosed;

protected:
    Node& anim = bind("anim");

private:
    Node& overlay_ = bind("overlay");
    Node* cross_ = node().findNode("btnCross");
    bool isClosable_ = attribute("closable", true);
    bool isShowing_ = false;
};

}  // namespace quorbly

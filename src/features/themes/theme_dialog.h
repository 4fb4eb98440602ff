// The theme shop: a card for each entry of the theme table, and the purchase that unlocks them all.
#pragma once

#include <string>

#include "framework/dialogs/dialog.h"
#include "framework/widgets/my_button.h"
#include "framework/widgets/snap_scroll_rect.h"

namespace quorbly {

/// Makes its theme the player's choice.
class ThemeButton final : public MyButton {
public:
    using MyButton::MyButton;

    void OnButtonClick() override;

    std::string Theme;
};

class ThemeDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void Show() override;

private:
    void onCreate() override;
    void addCard(const ThemeUnlock& entry);
    void showContent(bool loaded);
    void UnlockTheme();
    void showLocks();
    void SetPrice();
    void btnBuyAllTheme();
    void UnLockAllTheme();

    struct Card {
        int category;
        Ref<Node> node;
    };

    SnapScrollRect& pages_ = bind<SnapScrollRect>("pages");
    std::vector<Card> cards_;
};

}  // namespace quorbly

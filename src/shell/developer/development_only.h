// Lets a tester set the player's position, counters and coins, and buy from the catalogue.
#pragma once

#include <functional>

#include "framework/dialogs/dialog.h"

namespace quorbly {

class DevelopmentOnly final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void bindCounters();
    /// A tap on the button hands the field's integer to `apply`, which answers whether it was acceptable.
    void bindRow(std::string_view fieldId, std::string_view buttonId, std::function<bool(int)> apply);

    bool moveTo(int Position::*part, int value);
    /// The nearest position of that category that exists.
    [[nodiscard]] Position fitted(Position at);
    bool btnUnWord(int puzzle);
    bool btnPuzzle(int index);
    bool btnWOD(int index);
    bool Buy(int index);
    void btnClearAll();
};

}  // namespace quorbly

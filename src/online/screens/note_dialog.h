// Says why a race cannot start or go on. `Const::noteType` chooses the note.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class NoteDialog final : public Dialog {
public:
    using Dialog::Dialog;

private:
    void onCreate() override;
    void say(std::string_view title, std::string_view message, std::string_view pictureId);
    void endMatch();
};

}  // namespace quorbly

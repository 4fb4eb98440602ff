// The stack of open dialogs. A dialog of kind K is the template "Dialogs/K", and stays open across scene loads.
#pragma once

#include <vector>

#include "framework/dialogs/dialog.h"

namespace quorbly {

/// What a request does when another dialog is current.
enum class DialogShow {
    DONT_SHOW_IF_OTHERS_SHOWING,  ///< It is dropped.
    REPLACE_CURRENT,              ///< The other one closes.
    STACK,                        ///< The other one hides until this one closes.
    SHOW_PREVIOUS,                ///< The other one stays visible, and this one is not pushed.
    OVER_CURRENT,                 ///< The other one stays visible.
};

std::optional<DialogShow> dialogShowFromName(std::string_view name);

class DialogController final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The new dialog, or null when the request was dropped. All are dropped while a regular puzzle's win panel is
    /// open.
    Dialog* ShowDialog(DialogType type, DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    /// The same for a dialog that has no kind, from the path of its template.
    Dialog* ShowDialog(std::string_view templatePath, DialogShow option);

    /// Closes the current dialog if it is of that kind.
    void CloseDialog(DialogType type);
    /// Closes the current dialog at once, and drops those below it.
    void CloseCurrentDialog();
    void OnOneDialogClosed(Dialog& dialog);

    [[nodiscard]] Dialog* getCurrentDialog() const { return current_.get(); }
    [[nodiscard]] bool IsDialogShowing() const { return static_cast<bool>(current_); }
    [[nodiscard]] bool IsDialogShowing(DialogType type) const { return current_ && current_->dialogType == type; }

private:
    Dialog* open(std::string_view templatePath, std::optional<DialogType> type, DialogShow option);

    std::vector<Ref<Dialog>> dialogs_;
    Ref<Dialog> current_;
};

DialogController& dialogs(Context& ctx);
bool isDialogActive(Context& ctx);

/// Requests a dialog and answers it as its class, or null when the request was dropped.
template <class T = Dialog>
T* showDialog(Context& ctx, DialogType type, DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING) {
    return dynamic_cast<T*>(dialogs(ctx).ShowDialog(type, option));
}

/// For a routine: `co_await dialogsClosed(ctx);`.
inline auto dialogsClosed(Context& ctx) {
    return waitWhile([&ctx] { return isDialogActive(ctx); });
}

}  // namespace quorbly

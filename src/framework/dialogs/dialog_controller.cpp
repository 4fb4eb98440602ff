/*
 * Opens dialogs from templates and tracks which one is current and which lie below it. A request
 * goes through open, which deals with the current dialog by the option and then makes, records and
 * shows the new one. A dialog that closes reports to OnOneDialogClosed, which removes it and shows
 * the new top.
 */
#include "framework/dialogs/dialog_controller.h"

#include "state/text/enum_names.h"

namespace quorbly {

std::optional<DialogShow> dialogShowFromName(std::string_view name) {
    constexpr auto kNames = std::to_array<std::string_view>(
        {"DONT_SHOW_IF_OTHERS_SHOWING", "REPLACE_CURRENT", "STACK", "SHOW_PREVIOUS", "OVER_CURRENT"});
    return enumFromName<DialogShow>(kNames, name);
}

Dialog* DialogController::ShowDialog(DialogType type, DialogShow option) {
    return open(fmt::format("Dialogs/{}", dialogTypeName(type)), type, option);
}

Dialog* DialogController::ShowDialog(std::string_view templatePath, DialogShow option) {
    return open(templatePath, std::nullopt, option);
}

Dialog* DialogController::open(std::string_view templatePath, std::optional<DialogType> type, DialogShow option) {
    if (consts.Is_WinDialogOpen && !consts.IS_Daily_PuzzlePress) return nullptr;
    if (current_ && option == DialogShow::DONT_SHOW_IF_OTHERS_SHOWING) return nullptr;
    if (current_ && option == DialogShow::REPLACE_CURRENT) {
        // Close calls OnOneDialogClosed before it returns, so a dialog further down is shown again
        // before the new one is made.
        current_->Close();
    } else if (current_ && option == DialogShow::STACK) {
        current_->Hide();
    }

    Node& made = node().instantiate(templatePath);
    // "Dialogs/Theme" gives the id "Theme"; a path without a slash is kept whole, since npos + 1
    // is 0.
    made.setId(std::string{templatePath.substr(templatePath.rfind('/') + 1)});
    auto& dialog = made.as<Dialog>();
    dialog.dialogType = type;
    current_ = dialog;
    // An unpushed dialog still becomes current, and when it closes the top of the stack is the
    // dialog that was there before it.
    if (option != DialogShow::SHOW_PREVIOUS) dialogs_.emplace_back(dialog);
    dialog.Show();
    return &dialog;
}

void DialogController::CloseDialog(DialogType type) {
    if (IsDialogShowing(type)) current_->Close();
}

void DialogController::CloseCurrentDialog() {
    // Both members are emptied first, so handlers of the closing events find no dialog open.
    Dialog* closing = std::exchange(current_, {}).get();
    for (const Ref<Dialog>& below : std::exchange(dialogs_, {})) {
        if (below && below.get() != closing) below->node().destroy();
    }
    if (closing) closing->DoClose();
}

void DialogController::OnOneDialogClosed(Dialog& dialog) {
    std::erase_if(dialogs_, [&](const Ref<Dialog>& each) { return !each || each.get() == &dialog; });
    if (current_.get() != &dialog) return;
    current_ = dialogs_.empty() ? Ref<Dialog>{} : dialogs_.back();
    if (current_) current_->Show();
}

DialogController& dialogs(Context& ctx) {
    return ctx.engine.instance<DialogController>();
}

bool isDialogActive(Context& ctx) {
    const auto* controller = ctx.engine.find<DialogController>();
    return controller && controller->IsDialogShowing();
}

}  // namespace quorbly

#include "platform/services/sharing/share_sheet.h"

#include "platform/engine/core/files.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "platform/services/device/device.h"
#include "platform/services/sheets/sheet.h"

namespace quorbly {
namespace {

class ShareSheet final : public Sheet {
public:
    ShareSheet(const Placement& placement, Device& device, const ShareMessage& message, Callback<> onClosed)
        : Sheet(placement), device_(device), text_(message.text), onClosed_(std::move(onClosed)) {
        if (!message.title.empty()) bind<Text>("sheetTitle").setText(message.title);
        bind<Text>("shareSubject").setText(message.subject);
        bind<Text>("shareText").setText(message.text);
        if (std::optional<std::string> bytes = readFile(message.picture)) {
            auto& picture = bind<Image>("sharePicture");
            picture.setSprite(makeSprite(message.picture.stem().string(), std::move(*bytes)));
            picture.setActive(true);
        }
    }

private:
    void onConfirm() override {
        if (!device_.copyToClipboard(text_)) engine().log().error("Cannot copy the message to the clipboard");
        onClose();
    }

    void onClose() override {
        dismiss();
        onClosed_();
    }

    Device& device_;
    std::string text_;
    Callback<> onClosed_;
};

}  // namespace

void openShareSheet(Engine& engine, Device& device, const ShareMessage& message, Callback<> onClosed) {
    openSheet<ShareSheet>(engine, "Platform/Share", device, message, std::move(onClosed));
}

}  // namespace quorbly

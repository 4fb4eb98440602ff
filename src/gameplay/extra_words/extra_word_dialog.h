// The dialog that pays coins for a full jar of extra words.
#pragma once

#include <vector>

#include "framework/dialogs/dialog.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

/// The coins of each flight of a claim: two flights for every ten words, which together pay for every word.
std::vector<int> extraWordFlights(int target, int coinsPerWord);

/// The bar of the dialog.
class ExtraProgress final : public Component {
public:
    using Component::Component;

    void UpdateUI();

    int target = 0;
    int current = 0;

private:
    Image& probar_ = bind<Image>("probar");
};

class ExtraWordDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void Claim();

private:
    void onCreate() override { onClick("claimButton", &ExtraWordDialog::Claim); }
    void onStart() override { refresh(); }
    void refresh();

    ExtraProgress& extraProgress_ = bind<ExtraProgress>("extraProgress");
    Node& claimButton_ = bind("claimButton");
    Node& keepPlaying_ = bind("btnClose");
    Text& progressText_ = bind<Text>("progressText");
    Text& reward_ = bind<Text>("reward");
};

}  // namespace quorbly

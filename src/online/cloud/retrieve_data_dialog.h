// Offers to replace the device's progress with the cloud's, which is further on.
#pragma once

#include "framework/dialogs/dialog.h"

namespace quorbly {

class RetrieveDataDialog final : public Dialog {
public:
    using Dialog::Dialog;

    void CloseByOverlay() override { keepDeviceProgress(); }

private:
    void onCreate() override;
    void Load();
    void keepDeviceProgress();
};

}  // namespace quorbly

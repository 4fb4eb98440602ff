// The Linux desktop as the game's device.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <sys/types.h>

#include "platform/services/device/device.h"

namespace quorbly {

class DesktopDevice final : public Device {
public:
    /// `server` is the backend's address. An embedded backend (empty), or one on this machine, is always reachable.
    DesktopDevice(std::string deviceId, std::string_view server);

    [[nodiscard]] bool reachable() override;
    bool openUrl(std::string_view url) override;
    /// An app is installed when it has a desktop entry named after its package.
    [[nodiscard]] bool isAppInstalled(std::string_view package) const override;
    bool launchApp(std::string_view package) override;
    void pushNotification(int id) override;
    bool copyToClipboard(std::string_view text) override;

    [[nodiscard]] std::string deviceId() const override { return deviceId_; }
    [[nodiscard]] std::string advertisingId() const override { return {}; }

private:
    bool spawn(std::vector<std::string> command);

    std::string deviceId_;
    bool needsNetwork_;
    bool networkUp_ = false;
    std::optional<std::chrono::steady_clock::time_point> networkCheckedAt_;
    std::vector<pid_t> children_;
};

}  // namespace quorbly

// A device for the driver and for tests: it opens nothing and remembers what it was asked to open.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/services/device/device.h"

namespace quorbly {

// Stands in for a device with plain state in memory. The setters decide what the queries answer
// from then on, and the calls that would leave the game append to public lists, or overwrite the
// clipboard, for a test to read. Nothing clears the lists.
class RecordingDevice final : public Device {
public:
    explicit RecordingDevice(std::string id = "recording-device") : id_(std::move(id)) {}

    void setOnline(bool online) { online_ = online; }
    void install(std::string package) { installed_.insert(std::move(package)); }
    void uninstall(const std::string& package) { installed_.erase(package); }

    [[nodiscard]] bool reachable() override { return online_; }
    bool openUrl(std::string_view url) override;
    [[nodiscard]] bool isAppInstalled(std::string_view package) const override { return installed_.contains(package); }
    bool launchApp(std::string_view package) override;
    void pushNotification(int id) override { notifications.push_back(id); }
    bool copyToClipboard(std::string_view text) override {
        clipboard = text;
        return true;
    }

    [[nodiscard]] std::string deviceId() const override { return id_; }
    // Derived from the device id, so that two devices with different ids differ here too.
    [[nodiscard]] std::string advertisingId() const override { return "ads-" + id_; }

    std::vector<std::string> openedUrls;
    std::vector<std::string> launchedApps;
    std::vector<int> notifications;
    std::string clipboard;

private:
    std::string id_;
    bool online_ = true;
    // The transparent comparison lets isAppInstalled look up a string_view without building a
    // string.
    std::set<std::string, std::less<>> installed_;
};

}  // namespace quorbly

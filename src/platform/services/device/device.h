// What the game asks of the device it runs on: its network, its other apps and its ids.
#pragma once

#include <string>
#include <string_view>

namespace quorbly {

class Device {
public:
    virtual ~Device() = default;

    /// Whether the network can be used. Cheap enough to ask in every frame.
    [[nodiscard]] virtual bool reachable() = 0;

    /// Opens a web page or a "mailto:" address outside the game; false when nothing could be started.
    virtual bool openUrl(std::string_view url) = 0;
    [[nodiscard]] virtual bool isAppInstalled(std::string_view package) const = 0;
    /// False when the app is not installed or could not be started.
    virtual bool launchApp(std::string_view package) = 0;
    /// Shows the device's own "come and play" notification under that id.
    virtual void pushNotification(int id) = 0;
    virtual bool copyToClipboard(std::string_view text) = 0;

    [[nodiscard]] virtual std::string deviceId() const = 0;
    /// Empty on a device that has none.
    [[nodiscard]] virtual std::string advertisingId() const = 0;
    [[nodiscard]] static std::string appVersion();
};

}  // namespace quorbly

// Copies the remote settings into the preferences and the tuning values, once at the start.
#pragma once

#include <string>
#include <string_view>

#include "state/game_component.h"

namespace quorbly {

/// A festival is "false", "true" (its theme is due to be offered) or "active" (it was offered). One that was offered
/// stays so until the server says "RESET".
std::string nextFestivalState(std::string_view stored, std::string_view remote);

/// Making it also switches the debug log off.
class RemoteSettingController final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// A setting that the server does not hold keeps its value. The data wipe runs this again.
    void HandleRemoteUpdate();
    [[nodiscard]] bool ANALYTICS_ENABLED() const;

private:
    void onCreate() override;
    void onEnable() override { log.setEnabled(false); }
    void onStart() override { HandleRemoteUpdate(); }

    void readFeatureSwitches();
    void readOnlineSwitches();
    void readAdSwitches();
    void readGiftsAndRewards();

    template <class T>
    void read(std::string_view remoteKey, Key<T>& preference);
    template <class T>
    void read(std::string_view remoteKey, T& variable);
    void readFestival(std::string_view remoteKey, Key<std::string>& state);

    RemoteSettings& remote_ = ctx.services.remoteSettings;
};

}  // namespace quorbly

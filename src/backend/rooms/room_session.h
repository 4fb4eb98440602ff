// One user's connection to the game server: it reads each request and answers it.
#pragma once

#include <optional>

#include "backend/access/identities.h"
#include "backend/rooms/matchmaker.h"

namespace quorbly::backend {

class RoomSession final : public wire::Conversation {
public:
    RoomSession(const Config& config, Identities& identities, RoomDirectory& directory, Matchmaker& matchmaker,
                wire::Peer& peer)
        : config_(config), identities_(identities), directory_(directory), matchmaker_(matchmaker), peer_(peer) {}
    RoomSession(const RoomSession&) = delete;
    RoomSession& operator=(const RoomSession&) = delete;
    ~RoomSession() override;

    void receive(std::string_view message) override;

private:
    /// The fields of the successful answer; null when the answer is somebody else's to send.
    nlohmann::json perform(const std::string& op, const nlohmann::json& request);
    nlohmann::json connect(const nlohmann::json& request);
    /// Refuses a credential that the server does not know.
    Caller authenticate(const std::string& credential);
    /// The name is the device's from now on; refuses a name that another device owns.
    void claim(const Caller& caller, const std::string& name);
    wire::RoomInfo performOnRoom(const std::string& op, const nlohmann::json& request);
    void refuse(const std::string& op, const RoomRefusal& refusal);

    const Config& config_;
    Identities& identities_;
    RoomDirectory& directory_;
    Matchmaker& matchmaker_;
    wire::Peer& peer_;
    std::string user_;  ///< Empty until the user has connected.
};

}  // namespace quorbly::backend

// One user's connection to the game server: it reads each request and answers it.
#pragma once

#include <functional>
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
    /// Answers later, once the database has had its say.
    nlohmann::json connect(const nlohmann::json& request);
    /// Sends the answer that `perform` makes, or its refusal.
    void answer(const std::string& op, const std::function<nlohmann::json()>& perform);
    /// Runs `job` where it may wait on the database, away from every other connection, and then answers the connect
    /// with `then`. A refusal by either is the answer.
    void onStorage(std::function<void()> job, std::function<nlohmann::json()> then);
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

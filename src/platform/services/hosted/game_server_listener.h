// What the game server tells its client: an answer to each request, and notices of the rooms that it is in.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/lifetime.h"
#include "platform/services/wire/rooms.h"

namespace quorbly {

using wire::RoomInfo;
using wire::RoomProperties;
using wire::RoomResult;

/// A room comes with an answer only on success.
class GameServerListener : public Tracked {
public:
    virtual ~GameServerListener() = default;

    /// Also called when a working connection breaks and cannot be made again within the recovery allowance: with
    /// `ConnectionLost` once the allowance is over, and later with `Success` when a new connection, without the seats
    /// of the old one, is made after all.
    virtual void onConnectDone(RoomResult) {}
    /// A broken connection has been made again within the allowance, with its name and seats; what was sent on the old
    /// one may not have arrived.
    virtual void onConnectionResumed() {}
    /// The server's decision of a race that this device sat in, as `wire::op::kRaceResult` says. It comes again at
    /// each connection until `GameServer::resultHeard`.
    virtual void onRaceResult(const wire::RaceResult&) {}
    virtual void onDisconnectDone() {}
    virtual void onGetMatchedRoomsDone(RoomResult, const std::vector<RoomInfo>&) {}
    virtual void onCreateRoomDone(RoomResult, const RoomInfo&) {}
    virtual void onUpdatePropertyDone(RoomResult, const RoomInfo&) {}
    virtual void onSubscribeRoomDone(RoomResult, const RoomInfo&) {}
    virtual void onUnSubscribeRoomDone(RoomResult, const RoomInfo&) {}
    virtual void onJoinRoomDone(RoomResult, const RoomInfo&) {}
    virtual void onLeaveRoomDone(RoomResult, const RoomInfo&) {}
    virtual void onDeleteRoomDone(RoomResult, const RoomInfo&) {}
    virtual void onGetLiveRoomInfoDone(RoomResult, const RoomInfo&) {}
    virtual void onSendPrivateChatDone(RoomResult) {}

    virtual void onUserJoinedRoom(const RoomInfo&, const std::string& /*user*/) {}
    virtual void onUserLeftRoom(const RoomInfo&, const std::string& /*user*/) {}
    virtual void onUserChangeRoomProperty(const RoomInfo&, const std::string& /*user*/) {}
    virtual void onRoomDestroyed(const RoomInfo&, const std::string& /*user*/) {}
    virtual void onPrivateChatReceived(const std::string& /*sender*/, const std::string& /*text*/) {}
};

}  // namespace quorbly

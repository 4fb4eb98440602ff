// The race's side of the talk with the game server: it turns each answer into the next request until two players sit
// in one room, and then applies their messages.
#pragma once

#include "online/match/match_messages.h"
#include "platform/engine/core/event.h"
#include "platform/engine/flow/routine.h"
#include "platform/services/hosted/game_server.h"

namespace quorbly {

class MatchSession;
struct Context;

struct Opponent {
    std::string name;
    std::string gamesPlayed;
    std::string gamesWon;
};

class MatchListener final : public GameServerListener {
public:
    MatchListener(Context& ctx, MatchSession& session);

    /// The opponent, a person or the bot, is known. It can be raised more than once.
    Event<const Opponent&> OpponentStatus;

    /// To the opponent, while a race between two people runs.
    void sendMsg(const std::string& msg);
    /// Leaves the server, and searches again after a moment.
    void RestartConnection();
    void cancelRestart() { restart_.stop(); }
    void CallDestroyRoom();
    void findPrivateRoom();

    /// What has happened on the connection, newest first.
    [[nodiscard]] const std::string& getDebug() const { return debug_; }

private:
    void onConnectDone(RoomResult result) override;
    void onConnectionResumed() override;
    void onRaceResult(const wire::RaceResult& result) override;
    void onDisconnectDone() override;
    void onGetMatchedRoomsDone(RoomResult result, const std::vector<RoomInfo>& rooms) override;
    void onCreateRoomDone(RoomResult result, const RoomInfo& room) override;
    void onUpdatePropertyDone(RoomResult result, const RoomInfo& room) override;
    void onSubscribeRoomDone(RoomResult result, const RoomInfo& room) override;
    void onJoinRoomDone(RoomResult result, const RoomInfo& room) override;
    void onGetLiveRoomInfoDone(RoomResult result, const RoomInfo& room) override;
    void onUserJoinedRoom(const RoomInfo& room, const std::string& user) override;
    void onUserLeftRoom(const RoomInfo& room, const std::string& user) override;
    void onUserChangeRoomProperty(const RoomInfo& room, const std::string& user) override;
    void onPrivateChatReceived(const std::string& sender, const std::string& text) override;

    [[nodiscard]] int puzzleCount() const;
    /// Of the match puzzle, which no honest score exceeds.
    [[nodiscard]] int boardCells() const;
    /// Draws the puzzle of a new room.
    RoomProperties hostProperties();
    void hostRoom();
    void hostPrivateRoom();
    void enterRoom(const RoomInfo& room);
    /// Stores the room's puzzle when this game can race in the room: the puzzle is one of the race puzzles, and the
    /// host's record is there. Answers false, and stores nothing, otherwise.
    bool adoptPuzzle(const RoomInfo& room);
    void startRace(const RoomInfo& room);
    void Log(const std::string& msg);
    void logAnswer(std::string_view name, RoomResult result);

    Context& ctx_;
    MatchSession& session_;
    GameServer& server_;
    RoutineHandle restart_;
    /// Rooms that this game cannot race in, which the next searches skip.
    std::set<std::string> passedOver_;
    /// The last score message, which goes again when a lost connection comes back, as it may not have arrived.
    std::string lastSent_;
    std::string debug_;
};

}  // namespace quorbly

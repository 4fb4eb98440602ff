#include "online/match/match_listener.h"

#include <charconv>

#include "online/match/match_record.h"
#include "online/match/match_session.h"
#include "platform/services/hosted/hosted_services.h"
#include "state/progress/mode_puzzles.h"
#include "state/readers/puzzle_readers.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr int kSeats = 2;
constexpr float kRestartDelay = 1.5F;
constexpr std::size_t kLongestTrail = 8192;

// The properties of a room.
constexpr const char* kHostGames = "p1tg";
constexpr const char* kHostWins = "p1gw";
constexpr const char* kPuzzle = "pzid";
constexpr const char* kJoinerGames = "p2tg";
constexpr const char* kJoinerWins = "p2gw";
constexpr const char* kJoinerName = "p2n";

constexpr const char* kPrivateRoomName = "Drelvin";
constexpr const char* kPrivateRoomOwner = "MyOwner";
constexpr std::chrono::seconds kPrivateRoomCleanUp{10};

RoomProperties privateRoomProperties() {
    return {{"IsPrivateRoom", "True"}, {"RoomName", kPrivateRoomName}};
}

std::string propertyOf(const RoomInfo& room, const char* key) {
    const auto found = room.properties.find(key);
    return found == room.properties.end() ? "" : found->second;
}

/// The server's id is a long hexadecimal text, and the preference holds an int.
int sessionNumber(std::string_view sessionId) {
    constexpr std::size_t kDigitsThatFit = 7;
    const std::string_view digits = sessionId.substr(0, kDigitsThatFit);
    int number = 0;
    std::from_chars(digits.begin(), digits.end(), number, 16);
    return number;
}

}  // namespace

MatchListener::MatchListener(Context& ctx, MatchSession& session)
    : ctx_(ctx), session_(session), server_(ctx.services.hosted.gameServer()) {}

void MatchListener::sendMsg(const std::string& msg) {
    if (!session_.isGameRunning) return;
    Log(msg);
    lastSent_ = msg;
    server_.sendPrivateChat(ctx_.prefs.Multiplayer_Opponent_Name(), msg);
}

void MatchListener::RestartConnection() {
    session_.DestroyRoom();
    restart_ = session_.after(kRestartDelay, [this] {
        Log("REstart");
        session_.CreateRoom();
    });
}

void MatchListener::CallDestroyRoom() {
    Log("THEFUNC IS PRESENT :");
    session_.DestroyAfterDelay();
}

void MatchListener::findPrivateRoom() {
    server_.getRoomsWithProperties(privateRoomProperties());
}

void MatchListener::onConnectDone(RoomResult result) {
    logAnswer("onConnectDone", result);
    // A race between two people is the server's to decide, whatever becomes of this game's connection.
    if (session_.isGameRunning) {
        if (result != RoomResult::Success) return session_.awayTooLong();
        // A new connection after all, without the seat: the race goes on without this game, or the server has lost
        // it, as when it restarted, and then the race has no winner.
        if (server_.undecidedRaces().contains(session_.roomid)) return session_.awayTooLong();
        return session_.updateResult(kLose);
    }
    if (session_.isGameOver) return;
    if (result == RoomResult::ConnectionLost) return session_.NoInternet();
    if (result == RoomResult::UntrustedServer) return session_.UntrustedServer();
    // Trying again mends a passing refusal; one that lasts, such as a name that is another's, ends in the bot race.
    if (result != RoomResult::Success) return RestartConnection();
    ctx_.consts.MULTIPLAYER_CLICK = true;
    ctx_.prefs.MUltiplayer_Session_ID.set(sessionNumber(server_.sessionId()));
    if (session_.isPrivateRoom) return hostPrivateRoom();
    server_.getRoomsInRange(1, 1, passedOver_);
}

void MatchListener::onConnectionResumed() {
    Log("onConnectionResumed");
    if (session_.isGameRunning && !lastSent_.empty())
        server_.sendPrivateChat(ctx_.prefs.Multiplayer_Opponent_Name(), lastSent_);
}

void MatchListener::onRaceResult(const wire::RaceResult& result) {
    Log(fmt::format("onRaceResult {} {}", result.room, result.won));
    if (result.room == session_.roomid && session_.isGameRunning) {
        const auto theirs = result.scores.find(ctx_.prefs.Multiplayer_Opponent_Name());
        if (theirs != result.scores.end()) session_.updateScore(std::to_string(theirs->second));
        session_.updateResult(result.won ? kWon : kLose);
    } else {
        recordOwedRace(ctx_, result.room, result.won);
    }
    server_.resultHeard(result.room);
}

void MatchListener::onDisconnectDone() {
    Log("onDisconnectDone");
    server_.setListener(nullptr);
}

void MatchListener::onGetMatchedRoomsDone(RoomResult result, const std::vector<RoomInfo>& rooms) {
    Log(fmt::format("onGetMatchedRoomsDone : {}", rooms.size()));
    if (result != RoomResult::Success) return;
    if (rooms.empty()) return hostRoom();
    // Anybody can make a room, so one that this game cannot race in is passed over rather than allowed to end the
    // search. Searching again, rather than taking a later room, keeps the seat that the server holds for the player.
    if (!adoptPuzzle(rooms.front())) {
        // The server passes over no more than this, and a player faced with so many bad rooms had better host.
        if (passedOver_.size() == wire::kMostPassedOver) return hostRoom();
        passedOver_.insert(rooms.front().id);
        return server_.getRoomsInRange(1, 1, passedOver_);
    }
    enterRoom(rooms.front());
}

int MatchListener::puzzleCount() const {
    return ctx_.engine.instance<PVP_Deserialize>().Total_PVPWords();
}

int MatchListener::boardCells() const {
    const Words* puzzle = CUtils::Get_Multiplayer_Puzzle_Word(ctx_);
    return puzzle ? puzzle->cells() : std::numeric_limits<int>::max();
}

RoomProperties MatchListener::hostProperties() {
    ctx_.consts.MultiplayerPuzzleId = ctx_.random.range(1, puzzleCount());
    return {{kHostGames, std::to_string(ctx_.prefs.Multiplayer_DB_Games_Played())},
            {kHostWins, std::to_string(ctx_.prefs.Multiplayer_DB_Games_won())},
            {kPuzzle, std::to_string(ctx_.consts.MultiplayerPuzzleId)}};
}

void MatchListener::hostRoom() {
    using namespace std::chrono;
    const UtcTime now = ctx_.clock.utc();
    const milliseconds timeOfDay = floor<milliseconds>(now - floor<days>(now));
    const std::string me = session_.GetUserName();
    server_.createRoom(fmt::format("{}{}", me, timeOfDay.count()), me, kSeats, hostProperties());
}

void MatchListener::hostPrivateRoom() {
    RoomProperties properties = privateRoomProperties();
    properties.merge(hostProperties());
    server_.createRoom(kPrivateRoomName, kPrivateRoomOwner, kSeats, properties, kPrivateRoomCleanUp);
}

void MatchListener::enterRoom(const RoomInfo& room) {
    session_.roomid = room.id;
    server_.updateRoomProperties(room.id, {{kJoinerGames, std::to_string(ctx_.prefs.Multiplayer_DB_Games_Played())},
                                           {kJoinerWins, std::to_string(ctx_.prefs.Multiplayer_DB_Games_won())},
                                           {kJoinerName, session_.GetUserName()}});
    server_.subscribeRoom(room.id);
}

void MatchListener::onCreateRoomDone(RoomResult result, const RoomInfo& room) {
    logAnswer(fmt::format("onCreateRoomDone {} {}", room.name, room.id), result);
    if (result != RoomResult::Success) return;
    session_.roomid = room.id;
    ctx_.prefs.Multiplayer_RoomID.set(room.id);
    server_.subscribeRoom(room.id);
}

void MatchListener::onUpdatePropertyDone(RoomResult result, const RoomInfo& /*room*/) {
    logAnswer("onUpdatePropertyDone", result);
}

// The host can leave between the search and the join. No bot is due yet, so only a new search ends the wait.
void MatchListener::onSubscribeRoomDone(RoomResult result, const RoomInfo& /*room*/) {
    logAnswer("onSubscribeRoomDone", result);
    if (result != RoomResult::Success) return RestartConnection();
    server_.joinRoom(session_.roomid);
}

void MatchListener::onJoinRoomDone(RoomResult result, const RoomInfo& /*room*/) {
    if (result == RoomResult::Success) return;
    logAnswer("Join Failed", result);
    RestartConnection();
}

void MatchListener::onUserJoinedRoom(const RoomInfo& room, const std::string& /*user*/) {
    server_.getLiveRoomInfo(room.id);
}

void MatchListener::onGetLiveRoomInfoDone(RoomResult result, const RoomInfo& room) {
    if (result != RoomResult::Success || session_.isGameOver) return;
    // The room's maker may change its puzzle, but not that of a running race; one that this game lacks sends it to
    // search again.
    if (!session_.isGameRunning && !adoptPuzzle(room)) return RestartConnection();
    if (std::ssize(room.users) == kSeats) return startRace(room);
    Log("onGetLiveRoomInfoDone 2 : ");
    session_.sitsAloneInRoom();
}

bool MatchListener::adoptPuzzle(const RoomInfo& room) {
    auto count = [&](const char* key) { return parseInt(propertyOf(room, key)).value_or(-1); };
    const int index = count(kPuzzle);
    if (index < 0 || index >= puzzleCount() || count(kHostGames) < 0 || count(kHostWins) < 0) return false;
    ctx_.prefs.MultiplayerPuzzleIndex.set(index);
    return true;
}

// The name comes from the server's list of users, which unlike a property cannot be made up.
void MatchListener::startRace(const RoomInfo& room) {
    session_.isGameRunning = true;
    awaitRaceResult(ctx_, room.id);
    ctx_.analytics.SendEvent("pvp_played", "multiplayer", "pvp");
    const bool hosting = room.users.front() == session_.GetUserName();
    OpponentStatus({.name = hosting ? room.users.back() : room.users.front(),
                    .gamesPlayed = propertyOf(room, hosting ? kJoinerGames : kHostGames),
                    .gamesWon = propertyOf(room, hosting ? kJoinerWins : kHostWins)});
}

void MatchListener::onUserLeftRoom(const RoomInfo& /*room*/, const std::string& user) {
    Log("onUserLeftRoom : " + user);
    // In a race, the server tells both sides what the leaving decided.
    if (!session_.isGameRunning && !session_.isBotGame && !session_.isGameOver) {
        RestartConnection();
    }
}

void MatchListener::onUserChangeRoomProperty(const RoomInfo& room, const std::string& /*user*/) {
    for (const auto& [key, value] : room.properties) Log(fmt::format("{} : {}", key, value));
}

void MatchListener::onPrivateChatReceived(const std::string& sender, const std::string& text) {
    Log("onPrivateChatReceived : " + sender);
    const bool matched = session_.isGameRunning || session_.isGameOver;
    if (!matched || sender != ctx_.prefs.Multiplayer_Opponent_Name()) return;
    const std::optional<ReceivedMessage> message = parseMatchMessage(text);
    // Both sides know the puzzle, so a score beyond its cells is a lie.
    if (!message || message->score.value_or(0) > boardCells()) return;
    // The server decides the race; the opponent's messages only show its score.
    if (message->score && !session_.isGameOver) session_.updateScore(std::to_string(*message->score));
}

void MatchListener::Log(const std::string& msg) {
    ctx_.log.debug("{}", msg);
    debug_ = (msg + '\n' + debug_).substr(0, kLongestTrail);
}

void MatchListener::logAnswer(std::string_view name, RoomResult result) {
    Log(fmt::format("{} : {}", name, static_cast<int>(result)));
}

}  // namespace quorbly

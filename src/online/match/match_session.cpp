#include "online/match/match_session.h"

#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/screen_fader.h"
#include "framework/wallet/currency_controller.h"
#include "online/bot/bot_rules.h"
#include "online/cloud/user_controller.h"
#include "online/match/match_record.h"
#include "online/screens/match_header.h"
#include "platform/services/hosted/hosted_services.h"
#include "state/progress/mode_puzzles.h"

namespace quorbly {
namespace {

constexpr float kResultDelay = 3;
constexpr float kPrivateSearchDelay = 4;
constexpr float kLateDestroyDelay = 15;

double stampOf(UtcTime time) {
    return std::chrono::duration<double, std::milli>{time.time_since_epoch()}.count();
}

}  // namespace

std::string accountName(Context& ctx) {
    if (!ctx.engine.instance<UserController>().user().isFacebookLoggedIn()) {
        return ctx.prefs.Multiplayer_DB_Fake_User_ID();
    }
    const std::string name = ctx.prefs.User_Name();
    return name.substr(0, name.find(' '));
}

MatchSession::MatchSession(const Placement& placement)
    : GameComponent(placement), server_(ctx.services.hosted.gameServer()) {
    server_.setRecoveryAllowance(wire::kRecoveryAllowance);
}

void MatchSession::onCreate() {
    listen(events.matchStarted, &MatchSession::StartGameTimer);
    listen(events.matchLineSolved, [this](int cells) {
        // A race between two people goes on while the device is offline: its messages wait for the connection.
        if (!ctx.internet.CheckInternet()) {
            NoInternet();
            if (!isGameRunning) return;
        }
        start(SendScore(cells, false));
    });
    listen(events.matchBoardComplete, [this] { start(SendScore(0, true)); });
    listen(events.matchQuitRequested, &MatchSession::onBack);
}

void MatchSession::onBack() {
    if (!isGameOver) {
        showDialog(ctx, DialogType::MultiplayerQuitDialog);
    } else if (!resultDelay_.running()) {
        // Another dialog has replaced the result, which is the only way home.
        showResult();
    }
}

void MatchSession::onUpdate() {
    if (dialogs(ctx).IsDialogShowing(DialogType::MutiplayerMatchMaking) && !ctx.internet.CheckInternet()) {
        return NoInternet();
    }
    // Only this loop tells the server that the game still plays, so a game that stops leaves its race.
    server_.dispatch(std::chrono::duration<double>{engine().time()});
    if (server_.connected()) nameOnServer_ = server_.userName();
}

void MatchSession::onQuit() {
    server_.disconnect();
    payOwedPrize(ctx);
}

void MatchSession::CreateRoom() {
    // The bot's wait runs from the press of Play, however many connections the search goes through.
    if (!std::exchange(searching_, true)) startBotWait();
    server_.setListener(&listener);
    server_.connect(accountName(ctx));
}

void MatchSession::CreatePrivateRoom() {
    isPrivateRoom = true;
    CreateRoom();
}

void MatchSession::JoinPrivateRoom() {
    CreateRoom();
    after(kPrivateSearchDelay, [this] { listener.findPrivateRoom(); });
}

std::string MatchSession::GetUserName() const {
    if (server_.connected()) return server_.userName();
    return nameOnServer_.empty() ? accountName(ctx) : nameOnServer_;
}

void MatchSession::ReduceCoins() {
    CurrencyController::DebitBalance(ctx, Const::DEFAULT_CURRENCY_MULTIPLAYER);
    log.debug("Balance after the entry fee: {}", CurrencyController::GetBalance(ctx));
}

void MatchSession::StartGameTimer() {
    // The opponent or the connection can be gone before the board shows.
    if (finished_) return;
    showTime();
    timer_ = start(runTimer());
}

Routine MatchSession::runTimer() {
    while (totalTime_ > 0) {
        co_await seconds(1);
        --totalTime_;
        if (!ctx.internet.CheckInternet()) {
            NoInternet();
            if (!isGameRunning) co_return;
        }
        showTime();
    }
    finish("");
}

void MatchSession::showTime() const {
    if (auto* header = find<MutiplayerMainUI>()) header->UpdateTimerText(totalTime_);
}

Routine MatchSession::SendScore(int scr, bool gamewon) {
    if (finished_) co_return;
    score += scr;
    const int total = score;
    // A complete board is reported a second after its last line. Stamping it again would hand the tie to an opponent
    // who finishes within that second.
    const bool needsStamp = scr > 0;
    // The race can be decided before the server answers, and the new score must not count with the last line's stamp.
    if (needsStamp) gameEndTime = nowStamp();
    std::optional<UtcTime> serverTime;
    if (!isBotGame) {
        // The two devices' clocks may differ, so a tie is broken by the server's.
        Reply<std::optional<UtcTime>> reply;
        server_.getServerTime(reply.callback());
        co_await reply;
        serverTime = *reply;
    }
    if (!finished_) {
        if (needsStamp && serverTime) gameEndTime = stampOf(*serverTime);
        if (gamewon) {
            finish(kWon);
        } else {
            listener.sendMsg(scoreMessage({.score = total, .ts = gameEndTime}));
        }
    }
    UpdateMyScore(score);
}

void MatchSession::finish(std::string result) {
    finished_ = true;
    listener.sendMsg(scoreMessage({.result = std::move(result), .score = score, .ts = gameEndTime, .GameOver = true}));
    StopTheGameTimer();
    if (isBotGame) return decideBotGame();
    // In a race between two people, the result comes from the server.
}

double MatchSession::nowStamp() const {
    return stampOf(ctx.clock.utc());
}

void MatchSession::UpdateMyScore(int scr) const {
    if (auto* header = find<MutiplayerMainUI>()) header->UpdateMyScore(std::to_string(scr));
}

void MatchSession::updateScore(const std::string& val) const {
    if (auto* header = find<MutiplayerMainUI>()) header->UpdateOpponentScore(val);
}

void MatchSession::updateResult(std::string_view val) {
    if (std::exchange(isGameOver, true)) {
        DestroyTheMultiplayer();
        return CUtils::LoadScene(ctx, CommonConst::HOME_SCENE_NO, false);
    }
    gameResult = val == kWon;
    recordMatch(ctx, gameResult, isBotGame);
    isBotGame = false;
    isGameRunning = false;
    finished_ = true;
    StopTheGameTimer();
    botWait_.stop();
    bot_.stop();
    // Quitting now would throw away the result screen of a race that is over anyway.
    dialogs(ctx).CloseDialog(DialogType::MultiplayerQuitDialog);
    resultDelay_ = after(kResultDelay, [this] { showResult(); });
}

void MatchSession::showResult() {
    showDialog(ctx, DialogType::MultiplayerWinDialog, DialogShow::REPLACE_CURRENT);
}

void MatchSession::sitsAloneInRoom() {
    // The first room that the search sits in waits the whole wait for a joiner. No later one starts it again, so that a
    // search that goes from room to room, as one does whose rooms keep vanishing, still ends in time.
    if (std::exchange(satInRoom_, true) || !botWait_.running()) return;
    botWait_.stop();
    startBotWait();
}

void MatchSession::startBotWait() {
    botWait_ = after(prefs.Multi_Bot_wait_Time(), [this] {
        if (!isGameRunning && !isBotGame && !finished_) handOverToBot();
    });
}

void MatchSession::handOverToBot() {
    isBotGame = true;
    DestroyRoom();
    if (ctx.internet.CheckInternet()) {
        const BotStatistics statistics = GetBotStatitics(prefs.Multiplayer_DB_Games_Played(), ctx.random);
        prefs.Multiplayer_Opponent_Name.set(drawBotName(ctx));
        listener.OpponentStatus({.name = prefs.Multiplayer_Opponent_Name(),
                                 .gamesPlayed = std::to_string(statistics.gamesPlayed),
                                 .gamesWon = std::to_string(statistics.gamesWon)});
    }
    ctx.analytics.SendEvent("pvp_bot", "multiplayer", "bot");
}

void MatchSession::StartTheBot() {
    const Words* puzzle = CUtils::Get_Multiplayer_Puzzle_Word(ctx);
    if (!isBotGame || finished_ || !puzzle) return;
    const BotPace pace =
        botPace(prefs.Multiplayer_DB_Games_Played(), prefs.Multiplayer_DB_Games_won(), prefs.MultiConst());
    bot_.CreateBot(*this, puzzle->answers(), pace, [this] { UpdateScoreForBot(); });
}

void MatchSession::UpdateScoreForBot() {
    if (!ctx.internet.CheckInternet()) return;
    bot_.findWord(ctx.random, nowStamp());
    if (bot_.hasFilledBoard()) decideBotGame();
    updateScore(std::to_string(bot_.score()));
}

void MatchSession::decideBotGame() {
    const bool won = bot_.CheckScoreAndUpdateResult(score, gameEndTime);
    updateResult(won ? kWon : kLose);
    ctx.analytics.SendEvent("pvp_bot", "bot", won ? "lose" : "won");
}

void MatchSession::awayTooLong() {
    if (isGameOver || std::exchange(toldAway_, true)) return;
    consts.noteType = NoteType::RaceAway;
    showDialog(ctx, DialogType::Note, DialogShow::REPLACE_CURRENT);
}

void MatchSession::NoInternet() {
    endWithNote(NoteType::NoInternet);
}

void MatchSession::UntrustedServer() {
    endWithNote(NoteType::UntrustedServer);
}

void MatchSession::endWithNote(NoteType note) {
    // A recorded result stands, whatever becomes of the connection.
    if (isGameOver || std::exchange(connectionLost_, true)) return;
    if (isGameRunning) {
        // The server decides the race, and the connection comes back by itself when it can.
        consts.noteType = note;
        showDialog(ctx, DialogType::Note, DialogShow::REPLACE_CURRENT);
        return;
    }
    finished_ = true;
    StopTheGameTimer();
    DestroyRoom();
    bot_.stop();
    consts.noteType = note;
    showDialog(ctx, DialogType::Note, DialogShow::REPLACE_CURRENT);
}

void MatchSession::DestroyRoom() {
    gameResult = false;
    listener.cancelRestart();
    if (server_.connected() && !roomid.empty()) {
        server_.unsubscribeRoom(roomid);
        if (isBotGame) server_.deleteRoom(roomid);
        server_.leaveRoom(roomid);
    }
    server_.disconnect();
}

void MatchSession::DestroyAfterDelay() {
    after(kLateDestroyDelay, [this] { DestroyRoom(); });
}

void MatchSession::DestroyTheMultiplayer() {
    if (server_.connected()) server_.deleteRoom(roomid);
    server_.disconnect();
    server_.setListener(nullptr);
    payOwedPrize(ctx);
    node().destroy();
}

void MatchSession::leave() {
    // A player who quits gives the race up, even when the server cannot hear it and judges it by its last score.
    if (!isGameOver) forgetAwaitedRace(ctx);
    isGameRunning = false;
    DestroyRoom();
    DestroyTheMultiplayer();
}

}  // namespace quorbly

// The one live 1-vs-1 race: both players solve the same puzzle within a minute, and each solved line scores its cells.
#pragma once

#include "online/bot/bot.h"
#include "online/match/match_listener.h"
#include "online/match/match_messages.h"
#include "state/game_component.h"

namespace quorbly {

/// The matchmaking dialog makes it with `instance<MatchSession>()`. It outlives scene loads, and each race has a new
/// one.
class MatchSession final : public GameComponent {
public:
    explicit MatchSession(const Placement& placement);

    // The search.

    /// Connects. The listener takes it from there. The first call starts the bot's wait, which runs until a race
    /// begins.
    void CreateRoom();
    void CreatePrivateRoom();
    void JoinPrivateRoom();
    /// The player's name on the game server, which gives one to a player who has none. It stays the same once the
    /// connection has gone.
    [[nodiscard]] std::string GetUserName() const;
    /// The search sits alone in a room. The bot's wait starts again the first time, and only then.
    void sitsAloneInRoom();
    /// Takes the entry fee.
    void ReduceCoins();

    // The race.

    void StartGameTimer();
    void StopTheGameTimer() { timer_.stop(); }
    void StartTheBot();
    /// Adds `scr` cells to the score and tells the opponent. `gamewon` says that the board is complete.
    Routine SendScore(int scr, bool gamewon);
    void UpdateMyScore(int scr) const;
    /// Shows the opponent's score.
    void updateScore(const std::string& val) const;
    /// Records "Won" or else a loss. A second call ends the session and goes home.
    void updateResult(std::string_view val);

    // The end.

    void NoInternet();
    /// Ends the race as `NoInternet` does, telling the player that the server's certificate is not trusted.
    void UntrustedServer();
    /// The connection has been lost for longer than the server keeps a silent player's seat. The race goes on, or is
    /// decided, without this game, which learns the result once it reaches the server again.
    void awayTooLong();
    void DestroyRoom();
    void DestroyAfterDelay();
    void DestroyTheMultiplayer();
    /// Leaves the room and destroys the session.
    void leave();

    MatchListener listener{ctx, *this};
    std::string roomid;
    int score = 0;
    double gameEndTime = 0;      ///< When the player last scored, in milliseconds since 1970; 0 before that.
    bool isGameRunning = false;  ///< A person is the opponent, and the race is undecided.
    bool isBotGame = false;      ///< The bot is, and the race is undecided.
    bool isGameOver = false;     ///< A result is recorded.
    bool gameResult = false;     ///< It is a win.
    bool isPrivateRoom = false;

private:
    /// The connection is gone for this side: the race ends, and the note says why.
    void endWithNote(NoteType note);
    void onCreate() override;
    void onUpdate() override;
    void onQuit() override;
    void onBack();

    Routine runTimer();
    void showTime() const;
    /// The player's part is over: the board is complete, or the time is up.
    void finish(std::string result);
    void showResult();
    [[nodiscard]] double nowStamp() const;

    /// Hands the race to the bot unless a race has begun by the end of the wait.
    void startBotWait();
    void handOverToBot();
    void UpdateScoreForBot();
    void decideBotGame();

    GameServer& server_;
    /// The name that the server gave at this race's last connection, if it ever accepted one.
    std::string nameOnServer_;
    Bot bot_;
    RoutineHandle timer_;
    RoutineHandle resultDelay_;
    RoutineHandle botWait_;
    int totalTime_ = Const::MULTIPLAYER_TOTAL_GAME_TIME;
    /// Both sides judge by the final message, so the score and its stamp stand still from then on.
    bool finished_ = false;
    bool connectionLost_ = false;
    bool toldAway_ = false;
    bool searching_ = false;
    bool satInRoom_ = false;
};

/// The name that the player's account has on the game server; empty for a guest who has no id yet.
std::string accountName(Context& ctx);

}  // namespace quorbly

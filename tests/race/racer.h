// Players who race: alone against the bot, or side by side in one arena.
#pragma once

#include <deque>

#include "online/match/match_session.h"
#include "player/scenario.h"

namespace quorbly {

inline constexpr int kPurse = 1000;
inline constexpr int kAfterFee = 800;
inline constexpr int kAfterWin = 1200;
inline constexpr Position kFrontier{1, 0, 2};
inline constexpr const char* kSearchDialog = "MutiplayerMatchMaking";
inline constexpr const char* kResultDialog = "MultiplayerWinDialog";

struct Racer : Player {
    /// On Home, with races unlocked and coins to spend.
    void getReady() {
        hasReached(kFrontier);
        setCoins(kPurse);
        arriveHome();
    }
    void search() {
        tap("MultiplayerBtn");
        tap("btnPlay");
    }

    MatchSession& session() { return *find<MatchSession>(); }
    bool isRacing() { return game().puzzle().value_or(Driver::Puzzle{}).ready; }
    bool hasResult() { return game().dialog() == kResultDialog; }
    std::string answer(int line) { return game().puzzle()->answers.at(line); }
    /// Games played and won.
    std::pair<int, int> record() { return {prefs().Multiplayer_DB_Games_Played(), prefs().Multiplayer_DB_Games_won()}; }
};

/// Its players share one backend and run their frames in turn.
class Arena : public testing::Test {
protected:
    /// With no address, the backend is in this process and time is virtual.
    Racer& addRacer(const std::string& server = {});

    void runUntil(const std::function<bool()>& condition, double limit = 30);
    void run(double seconds);
    /// Every player searches, and the race runs on every board when this answers.
    void startRace();
    bool everyone(bool (Racer::*holds)());

    ManualClock clock;
    backend::Backend backend{backendConfig()};
    std::deque<Racer> racers;

private:
    backend::Config backendConfig();
    void frame();
};

}  // namespace quorbly

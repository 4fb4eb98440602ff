// The opponent of a player whom nobody joins. It scores words of the puzzle at a steady pace.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/bot/bot_rules.h"
#include "platform/engine/flow/routine.h"

namespace quorbly {

class Bot {
public:
    /// Runs `step` on `owner` at that pace until `stop`.
    void CreateBot(Component& owner, const std::vector<std::string>& words, BotPace pace, std::function<void()> step);
    void stop() { steps_.stop(); }

    /// Scores any word but the last, which is the longest. A word can come up again.
    void findWord(Random& random, double stamp);
    [[nodiscard]] int score() const { return score_; }
    [[nodiscard]] bool hasFilledBoard() const { return score_ >= totalGridCount_; }
    /// Whether the player wins. Of equal scores the earlier one does, and a dead heat goes to the player.
    [[nodiscard]] bool CheckScoreAndUpdateResult(int playerScore, double playerStamp) const;

private:
    std::vector<int> wordLengths_;
    int totalGridCount_ = 0;
    int score_ = 0;
    double tStampBot_ = 0;
    RoutineHandle steps_;
};

}  // namespace quorbly

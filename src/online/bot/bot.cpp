/*
 * Imitates an opponent by adding up word lengths on a timer, and settles the result by score and
 * then by time.
 */
#include "online/bot/bot.h"

#include "platform/engine/core/random.h"
#include "platform/engine/scene/component.h"

namespace quorbly {

void Bot::CreateBot(Component& owner, const std::vector<std::string>& words, BotPace pace, std::function<void()> step) {
    if (words.empty()) return;
    for (const std::string& word : words) {
        wordLengths_.push_back(static_cast<int>(word.size()));
        totalGridCount_ += wordLengths_.back();
    }
    steps_ = owner.every(static_cast<float>(pace.firstWord), static_cast<float>(pace.perWord), std::move(step));
}

void Bot::findWord(Random& random, double stamp) {
    // The upper bound is exclusive: lengths 3, 4 and 6 give index 0 or 1, so 3 or 4 points.
    score_ += wordLengths_.at(random.range(0, static_cast<int>(wordLengths_.size()) - 1));
    tStampBot_ = stamp;
}

bool Bot::CheckScoreAndUpdateResult(int playerScore, double playerStamp) const {
    // A stamp of zero means that the bot has not scored yet.
    if (tStampBot_ > 0 && playerScore == score_) return playerStamp <= tStampBot_;
    return playerScore >= score_;
}

}  // namespace quorbly

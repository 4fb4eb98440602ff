/*
 * Plays at random for thousands of actions and checks after each that the progress and balances
 * still make sense. A Monkey picks its starting position by its seed; live() then alternates act()
 * and check(), and now and then has the pilot find a puzzle, which throws if the player is
 * trapped. One set of tests takes its seeds from firstSeed(), and another replays fixed ones.
 * Actions, pilot and game are seeded alike, so a life can be repeated from its number.
 */
#include "endurance/endurance.h"
#include "platform/engine/widgets/button.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed), pilot_(player_, seed) {
        player_.options.game.seed = seed;
        player_.arriveHome();
        const Position starts[] = {
            {}, lastPuzzleOf(0), {3, 1, 2}, lastPuzzleOf(player_.categories() - 1), {player_.categories(), 0, 0}};
        // Seed 869 leaves 4 when divided by 5 and starts with the game finished; seed 7018 leaves
        // 3 and starts at the last puzzle.
        frontier_ = starts[seed % std::size(starts)];
        if (frontier_ == Position{}) return;
        player_.hasReached(frontier_);
        player_.prefs().AreYouZovediriz.set(frontier_.category == player_.categories());
        player_.setCoins(1000);
        // The game is already running at this point, so it starts again from the progress and
        // coins just set.
        player_.restart();
    }

    void act() {
        // Of 1000 draws, 450 tap, 200 swipe, 70 drag, 50 go back, 10 solve a puzzle, 60 are steps
        // of the pilot, 135 wait and 25 interrupt.
        const int draw = random_.range(0, 1000);
        if (draw < 450) {
            tapButton();
        } else if (draw < 650) {
            swipe();
        } else if (draw < 720) {
            drag();
        } else if (draw < 770) {
            game().back();
        } else if (draw < 780) {
            pilot_.solvePuzzle();
        } else if (draw < 840) {
            pilot_.step();
        } else if (draw < 975) {
            game().frames(random_.range(1, 70));
        } else {
            interrupt();
        }
        game().frames(random_.range(0, 4));
        // An action such as going back can end the game, and the checks and the next action need
        // it running.
        if (!game().running()) player_.restart();
        player_.analytics.events.clear();
    }

    void check() {
        const Position frontier = player_.prefs().unlocked();
        // After the last puzzle the frontier stands one category past the end, where there is no
        // puzzle for contains() to find.
        const bool finished = frontier == Position{player_.categories(), 0, 0};
        ASSERT_GE(game().coins(), 0);
        ASSERT_GE(player_.prefs().TotalSpinFreeTurn(), 0);
        // exchange returns the old frontier and stores the new one, so a step back by a single
        // puzzle fails.
        ASSERT_GE(frontier, std::exchange(frontier_, frontier));
        ASSERT_TRUE(finished || player_.find<GameSkeleton_Deserialize>()->contains(frontier));
    }

    void returnToAPuzzle() { pilot_.reachPuzzle(); }

private:
    Driver& game() { return player_.game(); }
    Position lastPuzzleOf(int category) {
        const auto& summary = *player_.find<GameSkeleton_Deserialize>();
        const int level = summary.Total_Levels(category) - 1;
        return {category, level, summary.Total_Words(category, level) - 1};
    }
    Vec2 anywhere() { return kDesignSize * Vec2{random_.value(), random_.value()}; }

    void tapButton() {
        const std::vector<Driver::Target> targets = game().buttons();
        game().press(targets.empty() ? anywhere() : random_.pick(targets).point);
        game().release();
    }

    void swipe() {
        const std::optional<Driver::Puzzle> puzzle = game().puzzle();
        if (!puzzle || puzzle->answers.empty()) return tapButton();
        const bool answer = random_.value() < 0.8F;
        // One swipe in five takes the first one to four letters of the wheel, whether or not they
        // make a word.
        game().swipe(answer ? random_.pick(puzzle->answers) : puzzle->letters.substr(0, random_.range(1, 5)));
    }

    /// Now and then the finger stays down into the next action.
    void drag() {
        game().press(anywhere());
        for (int moves = random_.range(0, 4); moves > 0; --moves) game().move(anywhere());
        if (random_.value() < 0.9F) game().release();
    }

    void interrupt() {
        constexpr std::array kGifts{"Extra_Coins|Hello|50", "Free_Spins|Hello|2", "IAP|Hello|9", "IAP|Hello|99",
                                    "x|y|z"};
        constexpr std::array kThemes{"free|_LOVE|Title|Message", "Try it|3", "Try it|99", "free|_NONE|a|b"};
        switch (random_.range(0, 10)) {
            case 0: return player_.restart();
            case 1: player_.kill(); return player_.arriveHome();
            case 2:
            case 3:
                game().setPaused(true);
                // Up to two and a half hours pass during the pause, enough for the two-hour refill
                // of the wheel.
                game().clock().advance(std::chrono::seconds{random_.range(0, 9000)});
                return game().setPaused(false);
            case 4:
            case 5: return game().setOnline(random_.value() < 0.6F);
            case 6:
            // The clock can also go back, by up to 30 hours, and does so without a pause.
            case 7: return game().clock().advance(std::chrono::hours{random_.range(-30, 60)});
            case 8: game().connection().sendPush("special_gifts", random_.pick(kGifts)); return;
            default: game().connection().sendPush("try_out_theme", random_.pick(kThemes));
        }
    }

    // Declared before the pilot, which keeps a reference to it and so has to be built later and
    // destroyed earlier.
    Player player_;
    Random random_;
    Autopilot pilot_;
    Position frontier_;
};

/// One life of a monkey, checked after every action.
void live(std::uint64_t seed, int actions) {
    constexpr int kActionsBetweenReturns = 250;
    Monkey monkey(seed);
    for (int action = 1; action <= actions; ++action) {
        monkey.act();
        // A fatal assertion returns from check() alone; this macro makes it end the life as well.
        ASSERT_NO_FATAL_FAILURE(monkey.check()) << "at action " << action;
        if (action % kActionsBetweenReturns == 0) monkey.returnToAPuzzle();
    }
}

class MonkeyTest : public testing::TestWithParam<int> {};
constexpr int kMonkeys = 8;

TEST_P(MonkeyTest, NothingThatAPlayerDoesBreaksTheGame) {
    const int actions = rounds(1000, 5000);
    for (int life = 0; life < rounds(1, 25); ++life) {
        // Monkeys are numbered 0 to 7, so no two lives share a seed. Starting from 1, life 2 of
        // monkey 3 gets 1 + 16 + 3 = 20, and a run started with 20 gives that seed to monkey 0.
        const std::uint64_t seed = firstSeed() + life * kMonkeys + GetParam();
        // A sanitizer ends the process, so the seed is printed before anything can fail.
        std::cout << "QUORBLY_SEED=" << seed << " with monkey 0 repeats this run" << std::endl;
        ASSERT_NO_FATAL_FAILURE(live(seed, actions));
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyTest, testing::Range(0, kMonkeys));

/// Lives that once went wrong, replayed in every run up to the action at which they did.
struct Relived {
    std::uint64_t seed;
    int actions;
};

class MonkeyReplayTest : public testing::TestWithParam<Relived> {};

TEST_P(MonkeyReplayTest, NothingThatAPlayerDoesBreaksTheGame) {
    // These lives are longer than the 1000 actions of a brief run, so they are replayed at their
    // own length.
    live(GetParam().seed, GetParam().actions);
}

// Each left a finger down on the list of a level, which the list followed out of sight, after the last puzzle.
INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyReplayTest, testing::Values(Relived{869, 4100}, Relived{7018, 4900}),
                         [](const testing::TestParamInfo<Relived>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace quorbly

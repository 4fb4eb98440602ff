/*
 * Sizes and seeds the long tests, and steers a player back to a puzzle from wherever the game
 * happens to be. The work rests on step(), which looks at what is on the screen and makes one
 * move; reachPuzzle() repeats that until atPuzzle() holds, and solvePuzzle() calls it before each
 * swipe. No plan is kept between moves, so a dialog that opens halfway is simply dealt with next.
 */
#include "endurance/endurance.h"

#include <cstdlib>

#include "platform/engine/widgets/button.h"

namespace quorbly {

int rounds(int brief, int full) {
    // The variable counts as soon as it is set, even to 0 or to nothing.
    return std::getenv("QUORBLY_ENDURE") ? full : brief;
}

std::uint64_t firstSeed() {
    const char* seed = std::getenv("QUORBLY_SEED");
    // Text that does not begin with a number gives 0, not 1.
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
}

bool Autopilot::atPuzzle() {
    const std::optional<Driver::Puzzle> puzzle = player_.game().puzzle();
    const Const& consts = player_.ctx().consts;
    return puzzle && puzzle->ready && player_.game().sheet().empty() && !consts.IS_Daily_PuzzlePress &&
           !consts.MULTIPLAYER_CLICK;
}

void Autopilot::reachPuzzle() {
    constexpr int kMostSteps = 900;
    for (int steps = 0; !atPuzzle(); ++steps) {
        // 900 steps of 12 frames are 10,800 frames, or three minutes at 60 a second.
        if (steps == kMostSteps) throw DriverError("no way back to a puzzle, " + player_.describeScreen());
        step();
    }
}

void Autopilot::solvePuzzle() {
    for (bool last = false; !last;) {
        reachPuzzle();
        Driver::Puzzle puzzle = *player_.game().puzzle();
        std::erase_if(puzzle.answers,
                      [&](const std::string& answer) { return std::ranges::count(puzzle.found, answer) > 0; });
        player_.game().swipe(puzzle.answers.front());
        // If the board did not take the last answer, it is still ready, and the loop swipes again.
        last = puzzle.answers.size() == 1 && !atPuzzle();
    }
}

bool Autopilot::tapAny(std::initializer_list<std::string_view> ids) {
    const std::vector<Driver::Target> targets = player_.game().buttons();
    // The order of the ids is the order of preference; chance decides only between buttons that
    // share an id.
    for (const std::string_view id : ids) {
        const auto count =
            std::ranges::count_if(targets, [id](const auto& target) { return target.button->id() == id; });
        if (count == 0) continue;
        player_.game().tap(id, random_.range(0, static_cast<int>(count)));
        return true;
    }
    return false;
}

void Autopilot::leaveDialog() {
    Driver& game = player_.game();
    if (tapAny({"btnNo", "Quit", "btnCross", "btnClaim", "btnDirectClaim", "btnClose"})) return;
    const std::vector<Driver::Target> targets = game.buttons();
    if (targets.empty()) return;
    game.press(random_.pick(targets).point);
    game.release();
}

void Autopilot::step() {
    constexpr int kFramesBetweenMoves = 12;
    Driver& game = player_.game();
    const Const& consts = player_.ctx().consts;
    // A finger that an earlier action left down would hold a dragged list out of sight, and block every tap.
    if (game.engine().input().held()) game.release();
    if (!game.sheet().empty()) {
        tapAny({"sheetClose"});
    } else if (!game.dialog().empty()) {
        leaveDialog();
    } else if (game.scene() == CommonConst::MAIN_SCENE && (consts.IS_Daily_PuzzlePress || consts.MULTIPLAYER_CLICK)) {
        game.back();
    } else if (game.scene() == CommonConst::MAIN_SCENE) {
        tapAny({"sheetClose", "btnCloseMenu", "claimButton", "btnCancel"});
    } else if (game.scene() != CommonConst::HOME_SCENE && player_.prefs().unlocked().category < player_.categories()) {
        // While puzzles are left, the way leads back home and in again from there.
        game.back();
    } else if (!tapAny({"btnCloseMenu", "guestButton", "OnButtonClick", "button"})) {
        tapAny({"WorldToggle"});
    }
    // Time passes even if nothing could be tapped, so that whatever blocks the way can finish.
    game.frames(kFramesBetweenMoves);
}

}  // namespace quorbly

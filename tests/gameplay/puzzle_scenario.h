// The fixture of the gameplay tests: a player past the tutorial, and boards made to order.
#pragma once

#include "gameplay/board/word_region.h"
#include "gameplay/wheel/pan.h"
#include "player/scenario.h"

namespace quorbly {

struct PuzzleScenario : Scenario {
    /// LAY, PAY and PLAY on the wheel YPAL. PLAY has coin cells, and LAP is an extra word.
    static constexpr Position kCoinPuzzle{0, 1, 0};

    PuzzleScenario() { hasReached(kCoinPuzzle); }

    WordRegion& region() { return *find<WordRegion>(); }
    Cell& cell(int line, int index) { return *region().grid()->lines().at(line)->cells.at(index); }

    /// Puts that puzzle in the place of the one on screen.
    void load(const Words& puzzle) {
        ctx().consts.Is_GameLoaded = false;
        find<Pan>()->Load(puzzle);
        region().Load(puzzle);
        waitUntil([&] { return ctx().consts.Is_GameLoaded; });
    }

    void openDailyPuzzle() {
        arriveHome();
        game().open(DialogType::DailyPuzzle);
        tap("btnPlay");
        waitForPuzzle();
    }

    /// Each waits for the letters to land.
    void spell(std::string_view word) {
        game().swipe(word);
        game().wait(1.2);
    }
    void buy(std::string_view button) {
        tap(button);
        game().wait(0.6);
    }

    /// The board as the player sees it: "LA_ ___", with $ for a coin and * for a bomb.
    std::string board() {
        std::string shown;
        for (const LineWord* line : region().grid()->lines()) {
            if (!shown.empty()) shown += ' ';
            for (const Cell* each : line->cells) {
                const std::string& letter = each->node().get<Text>("letterText").text();
                shown += each->collectiveItem.visible() ? "*"
                         : each->coin.visible()         ? "$"
                         : letter.empty()               ? "_"
                                                        : letter;
            }
        }
        return shown;
    }
};

}  // namespace quorbly

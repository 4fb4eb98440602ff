// What the driver knows of the puzzle in play.
#include <algorithm>

#include "gameplay/board/word_region.h"
#include "gameplay/extra_words/extra_word.h"
#include "gameplay/input/line_drawer.h"
#include "gameplay/wheel/pan.h"
#include "host/driver/driver.h"
#include "state/text/strings.h"
namespace quorbly {

std::optional<Driver::Puzzle> Driver::puzzle() {
    const auto* region = engine().find<WordRegion>();
    if (!region) return std::nullopt;
    const MyGrid* grid = region->grid();
    if (!grid) return Puzzle{};

    Puzzle puzzle{.letters = engine().find<Pan>()->alphabets(),
                  .answers = grid->GetWords(),
                  .extras = engine().find<ExtraWord>()->extraWords()};
    // Filtering the answers keeps found in answer order, whatever the order in which the player
    // found the words.
    std::ranges::copy_if(puzzle.answers, std::back_inserter(puzzle.found),
                         [grid](const std::string& answer) { return grid->IsShown(answer); });
    // A won board is about to give way to the next one. Only the daily puzzle stays.
    const bool isOver = grid->IsComplete() && !context().consts.IS_Daily_PuzzlePress;
    // On a completed daily puzzle isOver stays false, so the line drawer alone decides.
    puzzle.ready = engine().find<LineDrawer>()->takesInput() && !isOver;
    return puzzle;
}

std::vector<Vec2> Driver::pathOf(std::string_view word) {
    const auto* wheel = engine().find<Pan>();
    if (!wheel) throw DriverError("there is no wheel in this scene");
    // Each letter used is erased from this copy, so a repeated letter needs a second one on the
    // wheel: with N, O and N, the word NOON fails at its second O.
    std::vector<PointerDetection*> unused = wheel->letterTexts();
    std::vector<Vec2> path;
    for (const char character : toUpper(word)) {
        const auto letter = std::ranges::find(unused, std::string{character}, &PointerDetection::letter);
        if (letter == unused.end()) throw DriverError(fmt::format("the wheel cannot spell '{}'", word));
        path.push_back((*letter)->node().worldPosition());
        unused.erase(letter);
    }
    return path;
}

// The path is complete before the press, so a word that cannot be spelled throws without starting
// a drag. Three letters take four frames: a press, two moves and a release.
void Driver::swipe(std::string_view word) {
    const std::vector<Vec2> path = pathOf(word);
    // An empty word has no first point to press.
    if (path.empty()) return;
    press(path.front());
    for (const Vec2 point : std::span{path}.subspan(1)) move(point);
    release();
}

}  // namespace quorbly

/*
 * Lays out a puzzle's answers as lines in columns, finds lines by word or number, and tells when
 * all are solved. Initialize builds everything at once, then startUp waits for the wheel's letters
 * before it restores stored cells and reports the game as loaded. A line's number is its index in
 * lines_, and the stored records and the coin line refer to it.
 */
#include "gameplay/board/my_grid.h"

#include <algorithm>

#include "gameplay/hints/daily_collectible.h"
#include "gameplay/wheel/pan.h"
#include "state/content/board_layout.h"
#include "state/text/strings.h"

namespace quorbly {
MyGrid& MyGrid::Create(std::vector<std::string> words, Node& parent, std::string_view coinsLineNo) {
    const Vec2 region = parent.size();
    auto& grid = parent.instantiate(RES_GRID).as<MyGrid>();
    grid.Initialize(std::move(words), region, coinsLineNo);
    return grid;
}

void MyGrid::Initialize(std::vector<std::string> words, Vec2 region, std::string_view coinsLineNo) {
    // Line numbers follow the order that this leaves, so it comes before the layout; a different
    // order would make stored numbers point at other answers.
    SortWords(words);
    const auto [columns, scale] = GetColumns(words, region);
    node().editFlow().gap = Vec2{2 * kCellSpace * scale};
    for (int index = 0; index < columns; ++index) {
        Node& column = node().instantiate(RES_GRID_COLUMN);
        column.setSize({scale * spanOfCells(columnLength(words, index, columns)), region.y});
        column.editFlow().gap = Vec2{kCellSpace * scale};
    }
    const auto count = static_cast<int>(words.size());
    for (int line = 0; line < count; ++line) {
        // Looks the column up by child index, so the columns have to exist already, in order.
        Node& column = node().child(columnOfLine(line, count, columns));
        // The numbers are compared as text: "2" puts coins on the third line, while "02" matches
        // none.
        lines_.push_back(&LineWord::Create(words[line], scale, column, line, std::to_string(line) == coinsLineNo));
    }
    start(startUp());
}

Routine MyGrid::startUp() {
    co_await endOfFrame();
    if (auto* wheel = find<Pan>()) wheel->AlphabetAnimations();
    co_await seconds(Pan::kFlyInSeconds);
    co_await endOfFrame();
    if (!consts.MULTIPLAYER_CLICK) SetSolvedAlphabets();
    if (isCollectibleInPlay(ctx)) SetCollectiveItem(ctx, *this);
    // Set last, after the stored cells and the collectible are in place.
    consts.Is_GameLoaded = true;
}

// An answer that a puzzle repeats keeps a line of its own, so that the stored progress and the coin line count the
// lines as the puzzle lists them. Each time it is found it fills the first of its lines that is still hidden.
LineWord* MyGrid::lineOf(std::string_view word) const {
    const std::string answer = toUpper(word);
    LineWord* first = nullptr;
    for (LineWord* line : lines_) {
        if (toUpper(line->answer) != answer) continue;
        if (!line->isShown) return line;
        if (!first) first = line;
    }
    return first;
}

// An index out of range gives null, so callers can pass -1 for text that is not a number.
LineWord* MyGrid::getCard(int index) const {
    return index >= 0 && index < std::ssize(lines_) ? lines_[index] : nullptr;
}

std::vector<std::string> MyGrid::GetWords() const {
    std::vector<std::string> words;
    for (const LineWord* line : lines_) words.push_back(toUpper(line->answer));
    return words;
}

bool MyGrid::IsShown(std::string_view word) const {
    const LineWord* line = lineOf(word);
    return line && line->isShown;
}

// Also marks as solved the lines it passes that have no hidden cell left, and stops at the first
// that has one, so later lines stay unmarked.
LineWord* MyGrid::IsShown() {
    for (LineWord* line : lines_) {
        if (!line->isShown && line->firstHiddenCell()) return line;
        line->isShown = true;
    }
    return nullptr;
}

// A grid without lines counts as complete.
bool MyGrid::IsComplete() const {
    return std::ranges::all_of(lines_, &LineWord::isShown);
}

void MyGrid::Show(std::string_view word) {
    if (LineWord* line = lineOf(word)) line->ShowAnswer();
}

void MyGrid::NotifyUnSolvedLine() {
    const auto unsolved = std::ranges::find(lines_, false, &LineWord::isShown);
    prefs.UnSolvedWord.set(unsolved == lines_.end() ? "" : (*unsolved)->answer);
}

// A daily puzzle leaves the noted word as it was.
void MyGrid::onQuit() {
    if (!consts.IS_Daily_PuzzlePress) NotifyUnSolvedLine();
}

}  // namespace quorbly

// How a board takes up its stored record of revealed cells.
#include <algorithm>

#include "gameplay/board/my_grid.h"
#include "state/text/strings.h"

namespace quorbly {

void MyGrid::SetSolvedAlphabets() {
    const std::optional<RevealedRecord> record = revealedRecord(ctx);
    if (!record) return;
    // The restored cells enter the record again through ShowText, so it starts out empty.
    record->cells.clear();
    const std::string text = record->stored();
    if (text.empty()) return;

    const StoredCells stored = parseRevealedCells(text);
    log.debug("*********** Temp_Solved_Words: {} Count{}", text, stored.entries.size());
    // The format is settled once for the whole text; entries of the two kinds are not mixed.
    const auto restore = stored.indexFormat ? &MyGrid::restoreIndexes : &MyGrid::restoreLetters;
    for (const auto& [line, revealed] : stored.entries) {
        // The first faulty entry ends the restore, but the lines restored before it stay revealed.
        const std::string fault = revealed ? (this->*restore)(line, *revealed) : "an entry has no dash";
        if (fault.empty()) continue;
        log.debug("Show Cell :{}", fault);
        return;
    }
}

std::string MyGrid::restoreIndexes(const std::string& name, const std::string& indexes) {
    log.debug("Index Pattern");
    LineWord* line = getCard(parseInt(name).value_or(-1));
    if (!line) return "the board has no line " + name;
    std::vector<int> cells;
    for (const std::string& index : CUtils::BuildArrayFromString(indexes, ','))
        cells.push_back(parseInt(index).value_or(-1));
    // Too many indexes skip this entry without a fault, so the next one is still read. An index
    // outside the line is a fault and ends the restore: on three cells, "0,1,2,2" is skipped and
    // "0,5" stops. Both checks come before the first cell is restored, so no line is left half
    // done.
    if (cells.size() > line->cells.size()) return {};
    if (std::ranges::any_of(cells, [line](int cell) { return cell < 0 || cell >= std::ssize(line->cells); })) {
        return "a line lacks one of the cells " + indexes;
    }

    // Restores from left to right whatever the stored order: "2,0" shows cell 0, then cell 2.
    std::ranges::sort(cells);
    for (const int cell : cells) line->cells[cell]->restore();
    // Set before showLineImage, which does nothing for a line that is not solved.
    line->isShown = !line->firstHiddenCell();
    line->showLineImage();
    return {};
}

std::string MyGrid::restoreLetters(const std::string& name, const std::string& letters) {
    log.debug("String Pattern");
    const std::optional<int> number = parseInt(name);
    log.debug("isNumeric:{}", TextArgument{number.has_value()}.text());
    LineWord* line = number ? getCard(*number) : lineOf(name);
    // An unknown number is passed over, while an unknown answer is a fault that ends the restore.
    if (!line) return number ? "" : "the board has no answer " + name;
    log.debug("############### Show Cell :2 {} {}", name, letters);
    ShowLineAlpha(*line, letters);
    return {};
}

// Letters count only as the start of the answer: for CAT, "ca" reveals two cells and "at" none.
// This also keeps the count within the line's cells, which FillCellValues relies on.
void MyGrid::ShowLineAlpha(LineWord& line, std::string_view letters) {
    if (toUpper(line.answer).starts_with(toUpper(letters))) FillCellValues(line, static_cast<int>(letters.size()));
}

void MyGrid::FillCellValues(LineWord& line, int count) {
    for (int cell = 0; cell < count; ++cell) line.cells[cell]->restore();
    if (line.IsLineVisible()) log.debug("********************************** Solved Line");
}

}  // namespace quorbly

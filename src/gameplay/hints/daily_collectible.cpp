/*
 * Keeps one item on the board in step with its stored text, "ANSWER|index". `SetCollectiveItem`
 * restores that item or places a new one, and `UpdateCollectiveItem` moves it along its line or
 * takes it off. Both find the cell through the stored text, so each move must write the text as
 * well as the cells.
 */
#include "gameplay/hints/daily_collectible.h"

#include <algorithm>

#include "gameplay/board/word_region.h"
#include "gameplay/puzzle/mono_utils.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr int kPlacementsPerDay = 3;

/// The cell that the stored "ANSWER|index" names on this board, or null.
Cell* storedCell(const Context& ctx, const MyGrid& grid) {
    // "CRANE|2" names the third cell of CRANE. A missing or unreadable index becomes -1, and one
    // past the end of the line is refused too, so text that does not fit this board yields null.
    const std::vector<std::string> parts = split(ctx.prefs.collectiveObject(), "|");
    const LineWord* line = grid.lineOf(parts.front());
    const int index = parts.size() > 1 ? parseInt(parts[1]).value_or(-1) : -1;
    return line && index >= 0 && index < std::ssize(line->cells) ? line->cells[index] : nullptr;
}

// Hides the item on the line's other cells, so a move needs no separate removal. The stored
// `cellNo` is read back as an index into `line.cells`, so the two must agree.
void putOn(Context& ctx, Cell& cell) {
    LineWord& line = cell.line();
    for (Cell* each : line.cells) each->collectiveItem.setVisible(each == &cell);
    line.hasCollectiveItem = true;
    ctx.consts.CollectiveLine = line;
    ctx.prefs.collectiveObject.set(fmt::format("{}|{}", toUpper(line.answer), cell.cellNo));
}

void placeNewItem(Context& ctx, const MyGrid& grid) {
    ctx.log.debug("++++++++++++ TotalPropLine: 0 _words:{}", grid.lines().size());
    std::vector<LineWord*> open = grid.lines();
    std::erase_if(open, [](const LineWord* line) { return line->isShown || line->hasCollectiveItem; });
    if (open.empty()) return;

    // Only one random line is tried. If it has no hidden cell without a coin, nothing is placed
    // and the day's count is not spent.
    const std::vector<Cell*>& cells = ctx.random.pick(open)->cells;
    const auto free = std::ranges::find_if(cells, [](Cell* cell) { return !cell->isShown && !cell->coin.visible(); });
    if (free == cells.end()) return;
    putOn(ctx, **free);
    ctx.prefs.Coll_Obj_Count.add(1);
    ctx.log.debug("++++++++++++ Has Not Collective Item++: {}", ctx.prefs.collectiveObject());
}

void leaveLine(Context& ctx, WordRegion& region, Cell& cell) {
    LineWord& line = cell.line();
    if (line.isShown) {
        ctx.engine.find<MonoUtils>()->CollectiveAnim(line.cells.back()->node());
    } else {
        ctx.log.debug("2 %%%%%% Word :{} cellIndex :{} isShown:{}", line.answer, cell.cellNo,
                      TextArgument{cell.isShown}.text());
        region.sparkleAt(cell.node());
    }
    cell.collectiveItem.setVisible(false);
    line.hasCollectiveItem = false;
    // The text must be emptied before the call below, which would otherwise put the same item back
    // instead of considering a new one.
    ctx.prefs.collectiveObject.set("");
    SetCollectiveItem(ctx, *region.grid());
}

}  // namespace

bool isCollectibleInPlay(const Context& ctx) {
    return ctx.prefs.enable_SpecialHint() && ctx.consts.IS_Daily_PuzzlePress && !ctx.consts.IS_Daily_Puzzle_Finished;
}

void SetCollectiveItem(Context& ctx, const MyGrid& grid) {
    if (!ctx.prefs.enable_SpecialHint()) return;
    if (Cell* cell = storedCell(ctx, grid)) {
        ctx.log.debug("has Item");
        return putOn(ctx, *cell);
    }
    if (!ctx.prefs.collectiveObject().empty()) {
        ctx.log.debug("has not Item");
        ctx.prefs.collectiveObject.set("");
    }
    if (ctx.prefs.Coll_Obj_Count() < kPlacementsPerDay) placeNewItem(ctx, grid);
}

void CUtils::UpdateCollectiveItem(Context& ctx, bool lineHasProp, std::string_view currentLine) {
    ctx.log.debug("###### Special Hint :{}", ctx.prefs.collectiveObject());
    auto* region = ctx.engine.find<WordRegion>();
    if (!lineHasProp || !ctx.prefs.enable_SpecialHint() || !region || !region->grid()) return;
    Cell* cell = storedCell(ctx, *region->grid());
    if (!cell || !cell->line().hasCollectiveItem) return;

    const LineWord& line = cell->line();
    ctx.log.debug(">>>>>>>>>>>>> lineHasProp :True answer :{}CurrentWord :{}", line.answer, currentLine);
    const bool pushedBack = toUpper(currentLine) == toUpper(line.answer);
    // A solved line is tested first, so an item on the last cell still counts as earned when its
    // line has just been solved.
    if (line.isShown || (!pushedBack && cell == line.cells.back())) return leaveLine(ctx, *region, *cell);
    // After another answer, an item on cell 1 looks for a hidden cell from 2 onwards. After a hint
    // on its own line it starts again from 0, which can move it back.
    if (Cell* next = line.firstHiddenCell(pushedBack ? 0 : cell->cellNo + 1)) putOn(ctx, *next);
}

}  // namespace quorbly

/*
 * Takes one pooled letter tile from hidden to landed. LineWord prepares it with Initialize; a
 * reveal then runs through flyFrom, whose path ends in ShowText, while a stored cell reaches
 * ShowText directly through restore. isShown is set as a reveal starts and isExist_ at the
 * landing, so together they tell hidden, in flight and landed apart. ResetCell stops the motion
 * but leaves both flags as they are, so a reused cell has to pass through Initialize first.
 */
#include "gameplay/board/cell.h"

#include "framework/animation/tween_manager.h"
#include "framework/geometry/points.h"
#include "framework/header/header_manager.h"
#include "gameplay/board/word_region.h"
#include "gameplay/hints/special_hint.h"
#include "gameplay/puzzle/main_controller.h"
#include "gameplay/puzzle/mono_utils.h"
#include "state/content/board_layout.h"
#include "state/progress/revealed_cells.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr float kGrowSeconds = 0.3F;
constexpr float kFlightSeconds = 0.4F;
constexpr float kFlightBow = -0.3F * kCanvasUnitsPerWorldUnit;
constexpr float kFlightScale = 1.5F;
constexpr float kFlightOutline = 4;
constexpr int kFlightOrder = 60;
constexpr float kSettleSeconds = 0.15F;
constexpr float kPointerPulse = 1.2F;
constexpr float kPointerPulseSeconds = 0.5F;
constexpr int kPointerPulses = 5;

}  // namespace

void Cell::onCreate() {
    listen(btnCell_.clicked, &Cell::SpecialHintAlphabet);
    SpecialHint& hint = *find<SpecialHint>();
    listenWhileEnabled(hint.showUnFilledCell, [this] { showForPicking(true); });
    listenWhileEnabled(hint.resetCellFromHintUI, [this] { showForPicking(false); });
    listenWhileEnabled(hint.onSelect, [this] { outline_.setActive(false); });
    // Clears the marks of the line picked before; LineWord::SpecialHintAlphabet sets the new ones
    // after its pick.
    listenWhileEnabled(hint.onSelectLine, [this] { collectiveItem.setVisible(false); });
}

void Cell::Initialize(char character, LineWord& line, float size, bool isLineCoinShow) {
    line_ = &line;
    letter_ = toUpper({&character, 1});
    isShown = isExist_ = false;
    node().setParent(line.node());
    node().setActive(true);
    resize(size);

    emptyCell_.setVisible(true);
    filledCell.setVisible(false);
    letterText_.setText("");
    collectiveItem.setVisible(false);
    coin.setVisible(isLineCoinShow && prefs.IsLastLevel());
    node().setScale(0);
    TweenManager::DOScaleTransform(node(), kGrowSeconds);
}

// Works from the full sizes read at construction, because a pooled cell is resized for board after
// board. A radius of 20 at size 0.5 gives 10 each time, where scaling the current radius would
// give 5 on the second board.
void Cell::resize(float size) {
    node().setSize(Vec2{kCellSize * size});
    for (Image* panel : std::initializer_list<Image*>{&emptyCell_, &filledCell, &btnCell_, &outline_}) {
        panel->setRadius(fullRadius_ * size);
    }
    filledCell.setEdge(fullEdge_ * size);
    // Reads the edge that was scaled just above, so it has to follow setEdge.
    flyer_.editBox().offset.y = -filledCell.edge() / 2;
    letterText_.setFontSize(std::trunc(fullFontSize_ * size));
}

void Cell::ResetCell(Node& pool) {
    if (indi_) indi_->destroy();
    endFlight();
    tween::kill(node());
    coin.setVisible(false);
    node().setActive(false);
    node().setParent(pool);
}

void Cell::Animate() {
    if (!isExist_) flyFrom(find<MonoUtils>()->textFlyTransform.worldPosition());
}

void Cell::ShowHint(bool specialHint, bool isCollective) {
    isShown = true;
    const MainController& screen = *find<MainController>();
    flyFrom((specialHint ? screen.btnSpecialHint : isCollective ? node() : screen.btnHint).worldPosition());
}

void Cell::flyFrom(Vec2 beginPosition) {
    endFlight();
    consts.IsAlphabetsFlying = true;
    // endFlight has put the flyer back at its home position, so this is the landing place even
    // when an earlier flight was cut short.
    const Vec2 end = flyer_.worldPosition();
    letterText_.setText(letter_);
    letterText_.setOutline(kFlightOutline);
    // Stops the settling that endFlight may just have started, which would pull the scale back to
    // 1 in mid-flight.
    tween::kill(flyer_);
    flyer_.setScale(kFlightScale);
    flyer_.setSortingOrder(kFlightOrder);
    flyer_.setWorldPosition(beginPosition);
    alphabetTrail_.setEmitting(true);
    flight_ = tween::path(flyer_, {beginPosition, CUtils::GetMiddlePoint(beginPosition, end, kFlightBow), end},
                          kFlightSeconds)
                  .onComplete([this] { ShowText(); });
}

void Cell::endFlight() {
    if (flight_) flight_->kill();
    alphabetTrail_.setEmitting(false);
    letterText_.setOutline(0);
    flyer_.clearSorting();
    flyer_.setPosition({0, 0});
    if (flyer_.scale().x != 1) tween::scale(flyer_, 1, kSettleSeconds);
}

void Cell::ShowText() {
    endFlight();
    isShown = true;
    // On a solved line drawn as one tile the cell's own tile stays hidden. ShowAnswer marks the
    // line before its letters land, so this holds for them too.
    filledCell.setVisible(!(prefs.enableLineImage() && line_->isShown));
    emptyCell_.setVisible(false);
    letterText_.setText(letter_);
    // Comes before celebrateLanding, which stores the record of revealed cells.
    CUtils::AddDictionary(ctx, line_->lineNo, cellNo);
    // Only the first landing finds isExist_ false. restore sets it beforehand and so skips the
    // sparkle, the store and the coin.
    if (!std::exchange(isExist_, true)) celebrateLanding();
    TweenManager::CellShaking(node());
    consts.IsAlphabetsFlying = false;
}

void Cell::celebrateLanding() {
    WordRegion& region = *find<WordRegion>();
    region.sparkleAt(node());
    // The cell is stored in the same frame as its coin is paid, so that not even a killed game pays it twice.
    region.storeRevealedCells();
    // The visible coin is itself the sign that a payment is due, so it is hidden before the coin
    // is paid.
    if (!coin.visible()) return;
    coin.setVisible(false);
    payCoins(ctx, 1);
    CUtils::setLastGameFlag(ctx, line_->lineNo);
}

void Cell::restore() {
    coin.setVisible(false);
    isExist_ = true;
    ShowText();
}

void Cell::CreateWordNikIndicator() {
    if (!prefs.enableWordnik() || prefs.IS_Wordnik_IndicationON() || consts.GameSession <= 1) return;
    prefs.IS_Wordnik_IndicationON.set(true);
    Node& pointer = node().instantiate("WordGame/MeaningPointer");
    indi_ = pointer;
    TweenManager::DoScaleWithLoop(pointer, kPointerPulse, kPointerPulseSeconds, Ease::InFlash, kPointerPulses,
                                  [&pointer] { pointer.destroy(); });
}

// A revealed cell cannot be picked, but it rises above the shade too: its letter helps the player choose.
void Cell::showForPicking(bool picking) {
    btnCell_.setActive(picking && !isShown);
    if (picking) {
        node().setSortingOrder(SpecialHint::kAboveOverlay);
    } else {
        node().clearSorting();
    }
}

void Cell::SpecialHintAlphabet() {
    if (isShown || consts.IsAlphabetsFlying) return;
    // The outline goes on after the pick, so that an onSelect raised during the pick cannot clear
    // it.
    find<SpecialHint>()->pick(*this);
    outline_.setActive(true);
}

}  // namespace quorbly

/*
 * Turns the pointer's state in each frame into a drag: holding starts or extends it, releasing
 * submits the word, and blocked input discards it. `currentIndexes_` holds the selected letters in
 * order and feeds both the preview and the drawn line. Letters leaving that list get `OnExit`, so
 * their own selected state stays in step with it.
 */
#include "gameplay/input/line_drawer.h"

#include <algorithm>

#include "framework/dialogs/dialog_controller.h"
#include "framework/feedback/sound.h"
#include "gameplay/board/word_region.h"
#include "gameplay/input/text_preview.h"
#include "gameplay/input/user_input.h"

namespace quorbly {

constexpr int kSamplesPerPoint = 8;
constexpr float kBoundsRadius = 1.5F * kCanvasUnitsPerWorldUnit;

bool LineDrawer::takesInput() const {
    return consts.Is_GameLoaded && instance<UserInput>().isGameInitialized && !consts.Is_WinDialogOpen &&
           !consts.IS_Cloud_Processing_Open && !consts.isSideMenuOpen && !isDialogActive(ctx) &&
           !engine().input().covering();
}

void LineDrawer::UpdateLine() {
    const Input& input = engine().input();
    // Tested before the release, so a drag interrupted by a dialog is dropped, not submitted.
    if (!takesInput()) return ReloadLineIndex();
    if (!input.held()) return endDrag();

    if (!isDragging_) beginDrag();
    // Every point of the path is tried, not just the latest, so a fast drag can take several
    // letters in one frame. The line is built afterwards and includes them.
    for (const Vec2 point : input.pointerPath()) reach(point);
    const std::vector<Vec2> points = BuildPoints(input.pointer());
    // Three points give (3 + 2) * 8 = 40 samples. Fewer than two points are passed on without a
    // curve.
    const int samples = (static_cast<int>(points.size()) + 2) * kSamplesPerPoint;
    lineRenderer_.setPoints(points.size() < 2 ? points : sampleCurve(points, samples));
}

void LineDrawer::beginDrag() {
    isDragging_ = true;
    instance<Sound>().SoundIndex = 0;
    TextPreview& textPreview = *find<TextPreview>();
    textPreview.ClearText();
    textPreview.FadeIn();
}

// A press and a drag take a letter by the same rule, near enough that a finger can pass between two letters.
void LineDrawer::reach(Vec2 point) {
    const int nearest = GetNearestPosition(point, letterPositions);
    if (nearest < 0) return;
    PointerDetection* letter = letterPositions[nearest];
    if (!isWithinReach(*letter, point)) return;

    // Moving back to the last letter but one undoes the last: after C, A, T, reaching A drops T.
    // This must precede the selection test, because A is still selected. Any other selected letter
    // is ignored, so none is taken twice.
    if (currentIndexes_.size() >= 2 && letter == currentIndexes_.end()[-2]) {
        currentIndexes_.back()->OnExit();
        currentIndexes_.pop_back();
    } else if (!letter->isSelected()) {
        letter->OnPointerEnter();
        currentIndexes_.push_back(letter);
    } else {
        return;
    }
    find<TextPreview>()->SetIndexes(currentIndexes_);
}

void LineDrawer::endDrag() {
    if (!isDragging_) return;
    const std::string word = find<TextPreview>()->GetText();
    // Emptying the list first makes `ReloadLineIndex` skip `ClearText`, so the submitted word
    // stays in the preview. The word is checked last, once the drag is fully reset.
    for (PointerDetection* letter : std::exchange(currentIndexes_, {})) letter->OnExit();
    ReloadLineIndex();
    if (!word.empty()) find<WordRegion>()->CheckAnswer(word);
}

void LineDrawer::ReloadLineIndex() {
    if (!currentIndexes_.empty()) find<TextPreview>()->ClearText();
    for (PointerDetection* letter : std::exchange(currentIndexes_, {})) letter->OnExit();
    lineRenderer_.setPoints({});
    isDragging_ = false;
}

std::vector<Vec2> LineDrawer::BuildPoints(Vec2 mousePoint) const {
    std::vector<Vec2> points;
    for (const PointerDetection* letter : currentIndexes_) points.push_back(letter->node().worldPosition());
    // A single letter is always joined to the pointer. With more, the pointer is added only
    // outside the last letter's reach, so the line rests on that letter while the pointer is near
    // it.
    if (points.size() == 1 || (points.size() > 1 && !isWithinReach(*currentIndexes_.back(), mousePoint))) {
        points.push_back(mousePoint);
    }
    return points;
}

bool LineDrawer::isWithinReach(const PointerDetection& letter, Vec2 point) const {
    return glm::distance(point, letter.node().worldPosition()) <= RADIUS * kCanvasUnitsPerWorldUnit;
}

void LineDrawer::setLinWidth(float width) {
    log.debug("Set Line Width :{}", width);
    lineRenderer_.setThickness(width * kCanvasUnitsPerWorldUnit);
}

int LineDrawer::GetNearestPosition(Vec2 point, std::span<PointerDetection* const> letters) {
    const auto distance = [point](PointerDetection* letter) {
        return glm::distance(point, letter->node().worldPosition());
    };
    return letters.empty() ? -1 : static_cast<int>(std::ranges::min_element(letters, {}, distance) - letters.begin());
}

bool LineDrawer::IsMouseOutOfBound(Vec2 point) const {
    return glm::distance(point, node().worldPosition()) > kBoundsRadius;
}

}  // namespace quorbly

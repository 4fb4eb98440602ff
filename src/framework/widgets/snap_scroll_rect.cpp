/*
 * Keeps a scroll view on whole pages, whose normalized positions InitPoints spreads evenly from 0
 * to 1. A drag's end picks a page by its length: a slow drag takes the nearest, a flick the next
 * one in its direction. Page changes go through select, which sets index_ and updates indicators,
 * name, listeners and scales; if animated, onUpdate then glides to the page frame by frame. Until
 * InitPoints has set at least one page, select and onUpdate do nothing.
 */
#include "framework/widgets/snap_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "framework/feedback/sound.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {

constexpr float kLongestFlick = 0.15F;
constexpr float kFlickGlide = 0.1F;
constexpr float kNearAPage = 0.2F;
constexpr float kArrived = 1e-4F;

int pageAfterFlick(std::span<const float> points, int current, int direction, float position) {
    const int pages = static_cast<int>(points.size());
    if (pages < 2) return current;
    // A fifth of the first step stands for all steps, so the points must be evenly spaced.
    const float threshold = (points[1] - points[0]) * kNearAPage;
    for (int page = current; page >= 0 && page < pages; page += direction) {
        const float ahead = (points[page] - position) * static_cast<float>(direction);
        // With points 0, 0.25, 0.5, 0.75, 1, the threshold is 0.05. From page 1 forwards, position
        // 0.35 leads to page 2, the first one ahead. Position 0.28 stays on page 1, which is only
        // 0.03 behind, and 0.52 stops at page 2 instead of running on to page 3.
        if (ahead > 0 || (std::abs(page - current) <= 1 && std::abs(ahead) < threshold)) return page;
    }
    // The view has passed the last page in this direction, so the end page is the answer.
    return direction > 0 ? pages - 1 : 0;
}

void SnapScrollRect::onCreate() {
    scroll_.setInertia(false);
    if (screens_ != 0) InitPoints(screens_);
    listen(scroll_.dragBegan, [this] {
        beginDragTimer_ = engine().time();
        scroll_.setInertia(true);
    });
    // A glide still running would pull the content against the finger.
    listen(scroll_.dragged, [this] { lerp_ = false; });
    listen(scroll_.dragEnded, &SnapScrollRect::onDragEnd);
}

void SnapScrollRect::InitPoints(int pages) {
    screens_ = std::max(pages, 0);
    points_.assign(screens_, 0);
    // Five pages give 0, 0.25, 0.5, 0.75 and 1. A single page keeps its 0, and the loop never
    // divides by zero.
    for (int page = 1; page < screens_; ++page)
        points_[page] = static_cast<float>(page) / static_cast<float>(screens_ - 1);
    // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs bounds
    // in order.
    index_ = std::clamp(index_, 0, std::max(screens_ - 1, 0));
}

void SnapScrollRect::onUpdate() {
    if (!lerp_ || points_.empty()) return;
    const float target = points_[index_];
    // The cap at 1 makes a long frame land on the target instead of shooting past it.
    const float step = std::min(ScrollView::kElasticity * speed_ * engine().deltaTime(), 1.F);
    const float position = std::lerp(scroll_.normalizedPosition(), target, step);
    // Each step covers only a share of the remaining way, so the glide ends by distance and the
    // view is then set exactly on the page.
    lerp_ = std::abs(position - target) > kArrived;
    scroll_.setNormalizedPosition(lerp_ ? position : target);
}

void SnapScrollRect::onDragEnd() {
    instance<Sound>().PlayButton();
    if (engine().time() - beginDragTimer_ > kLongestFlick) {
        const auto distance = [at = scroll_.normalizedPosition()](float point) { return std::abs(point - at); };
        // With no points this yields 0, which select ignores.
        MoveToPage(static_cast<int>(std::ranges::min_element(points_, {}, distance) - points_.begin()));
        return;
    }
    // Content that moves right leads to earlier pages. Up and down, the positions count from the bottom.
    const int direction = (scroll_.velocity() > 0) == scroll_.horizontal() ? -1 : 1;
    // The direction is fixed at release, but the position is read after the glide, so the distance
    // the flick carried counts.
    after(kFlickGlide,
          [this, direction] { MoveToPage(pageAfterFlick(points_, index_, direction, scroll_.normalizedPosition())); });
}

void SnapScrollRect::MoveToPage(int page) {
    select(page, true);
}

void SnapScrollRect::SetPage(int page) {
    select(page, false);
}

void SnapScrollRect::NextPage() {
    MoveToPage(index_ + 1);
    instance<Sound>().PlayButton();
}

void SnapScrollRect::PreviousPage() {
    MoveToPage(index_ - 1);
    instance<Sound>().PlayButton();
}

void SnapScrollRect::select(int page, bool animated) {
    if (points_.empty()) return;
    // NextPage on the last page therefore stays there, yet still raises onPageChanged.
    index_ = std::clamp(page, 0, screens_ - 1);
    lerp_ = animated;
    if (!animated) scroll_.setNormalizedPosition(points_[index_]);
    for (int i = 0; i < std::ssize(indicators); ++i) {
        if (indicators[i]) indicators[i]->setActive(i == index_);
    }
    // A page without an entry leaves the previous name showing.
    if (tabName && index_ < std::ssize(tabNameList)) tabName->setText(tabNameList[index_]);
    onPageChanged(index_);
    if (scaleItem_.enabled) scalePages(animated);
}

void SnapScrollRect::scalePages(bool animated) {
    for (Node* page : scroll_.content().children()) {
        const float scale = page->siblingIndex() == index_ ? scaleItem_.scaleTo : scaleItem_.scaleNormal;
        if (animated) {
            tween::scale(*page, scale, scaleItem_.time);
        } else {
            page->setScale(scale);
        }
    }
}

}  // namespace quorbly

// Follows a drag over the wheel: selects letters, draws the line through them, and submits the word on release.
#pragma once

#include <span>
#include <vector>

#include "gameplay/wheel/pointer_detection.h"
#include "platform/engine/widgets/line.h"

namespace quorbly {

class LineDrawer final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// One frame of the drag.
    void UpdateLine();
    /// Drops the drag without submitting its word.
    void ReloadLineIndex();
    /// Whether nothing keeps the wheel from taking a drag.
    [[nodiscard]] bool takesInput() const;
    /// In world units.
    void setLinWidth(float width);

    /// The index of the nearest letter, the lowest among equals; -1 when there is none.
    static int GetNearestPosition(Vec2 point, std::span<PointerDetection* const> letters);
    [[nodiscard]] bool IsMouseOutOfBound(Vec2 point) const;

    std::vector<PointerDetection*> letterPositions;
    /// How near the pointer must come to select a letter, in world units.
    float RADIUS = 0.33F;

private:
    void beginDrag();
    void reach(Vec2 point);
    void endDrag();
    [[nodiscard]] bool isWithinReach(const PointerDetection& letter, Vec2 point) const;
    [[nodiscard]] std::vector<Vec2> BuildPoints(Vec2 mousePoint) const;

    Line& lineRenderer_ = node().as<Line>();
    std::vector<PointerDetection*> currentIndexes_;
    bool isDragging_ = false;
};

}  // namespace quorbly

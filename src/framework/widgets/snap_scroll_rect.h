// Makes a scroll view stop on whole pages.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/widgets/scroll_view.h"
#include "platform/engine/widgets/text.h"
#include "state/game_component.h"

namespace quorbly {

/// The page that a flick in `direction` (1 or -1) leads to, when the view has moved from page `current` to `position`.
int pageAfterFlick(std::span<const float> points, int current, int direction, float position);

class SnapScrollRect final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void InitPoints(int pages);
    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] const std::vector<float>& points() const { return points_; }

    /// Glides there. A page outside the view means the nearest one.
    void MoveToPage(int page);
    /// Jumps there.
    void SetPage(int page);
    void NextPage();
    void PreviousPage();

    Event<int> onPageChanged;
    /// One for each page; only the current page's is active.
    std::vector<Ref<Node>> indicators;
    /// `tabName` shows the current page's entry.
    std::vector<std::string> tabNameList;
    Ref<Text> tabName;

private:
    struct ScaleItem {
        bool enabled;
        float scaleNormal;
        float scaleTo;
        float time;
    };

    void onCreate() override;
    void onUpdate() override;
    void onDragEnd();
    void select(int page, bool animated);
    void scalePages(bool animated);

    ScrollView& scroll_ = node().as<ScrollView>();
    int screens_ = attribute("screens", 0);
    float speed_ = attribute("speed", 10.F);
    ScaleItem scaleItem_{attribute("scaleItems", false), attribute("scaleNormal", 1.F), attribute("scaleTo", 0.05F),
                         attribute("scaleTime", 0.3F)};
    std::vector<float> points_;
    int index_ = 0;
    double beginDragTimer_ = 0;
    bool lerp_ = false;
};

}  // namespace quorbly

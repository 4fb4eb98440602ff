// Shows the gameplay screen's tutorial guides, one at a time. Its events are in `GameEvents`.
#pragma once

#include "gameplay/guides/guide.h"

namespace quorbly {

class GuideController final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Replaces the guide on screen, which is then not done. `onOpen` hides the buttons that this one does not explain.
    void Show(Guide::Type type, const Guide::OpeningAction& onOpen);
    /// Lets the pointer through to the game while the guide stays.
    void Show() { guideInputBlocker_.setActive(false); }
    /// Closes the guide on screen, if there is one.
    void OnTouch();

    [[nodiscard]] bool isShowing() const { return activeGuide_ != nullptr; }
    [[nodiscard]] bool IsShowing(Guide::Type type) const;
    /// Makes `onClose` the only listener of `GameEvents::onGuideClosing`.
    void SetCompletionAction(const Tracked& owner, std::function<void()> onClose);

private:
    void onCreate() override { guides_ = node().all<Guide>(); }
    [[nodiscard]] Guide* guideOf(Guide::Type type) const;

    Node& guideInputBlocker_ = bind("guideInputBlocker");
    std::vector<Guide*> guides_;
    Guide* activeGuide_ = nullptr;
};

}  // namespace quorbly

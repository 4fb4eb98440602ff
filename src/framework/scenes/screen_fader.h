// Scene changes, and the disc that grows over the screen to hide them.
#pragma once

#include <functional>

#include "state/game_component.h"

namespace quorbly {

class ScreenFader final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void GotoScene(int sceneIndex);
    /// Covers the screen, runs the action, and uncovers it.
    void FadeOut(Callback<> onComplete);
    void FadeIn();
    /// The same around an ad, where the action runs as the screen starts to clear.
    void FadeOutGamePlay(Callback<> onComplete);
    void FadeInGamePlay(Callback<> onComplete);
    void HideScreen();

private:
    void cover(std::function<void()> then);

    /// It takes every tap while it shows.
    Node& screen_ = bind("faderScreen");
    Node& gameplayFader_ = bind("gameplayFader");
    Ref<Tween> reveal_;
    int sceneIndex_ = 0;
};

namespace CUtils {
/// Without the fader, or before there is one, the scene loads at the end of this frame.
void LoadScene(Context& ctx, int sceneIndex, bool useScreenFader);
}  // namespace CUtils

}  // namespace quorbly

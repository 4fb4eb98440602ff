// Base of the scene controllers. `find<BaseController>()` is the current scene's.
#pragma once

#include "framework/feedback/sound.h"

namespace quorbly {

class BaseController : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Fills the scene. The header calls it once the scene has loaded.
    virtual void BuildScene() {}
    /// Where the back button and key lead from this scene, when no dialog or win panel is in the way.
    virtual void NavigateBack() = 0;

    void PlaySound();
    /// Saves the preferences every five seconds.
    Routine SavePrefs();

    const int sceneNo = engine().stage().activeScene().buildIndex;

protected:
    /// In the gameplay scene: sets the banner, saves the preferences and plays the scene's sound.
    void onStart() override;

    bool isShowBanner = attribute("isShowBanner", false);

private:
    Sound::Others sound_ = attribute("sound", Sound::Others::None, Sound::fromName);
};

/// Whether the scene of that build index is the one loaded last.
bool isCurrentScene(Context& ctx, int sceneNo);

namespace CUtils {
inline BaseController* GetGameController(Context& ctx) {
    return ctx.engine.find<BaseController>();
}
}  // namespace CUtils

}  // namespace quorbly

// Components that load a scene with no code of their own, and events for the loads of single scenes.
#pragma once

#include "framework/widgets/my_button.h"

namespace quorbly {

/// On a button, a tap loads the scene.
class GotoScene final : public GameComponent {
public:
    using GameComponent::GameComponent;

    void LoadScene();

private:
    void onCreate() override;

    int sceneIndex_ = attribute("sceneIndex", 0);
    bool useScreenFader_ = attribute("useScreenFader", true);
};

/// Does nothing but click while a dialog is open.
class ButtonGotoScene final : public MyButton {
public:
    using MyButton::MyButton;

    void OnButtonClick() override;

private:
    int sceneIndex_ = attribute("sceneIndex", 0);
    bool useScreenFader_ = attribute("useScreenFader", true);
};

class ButtonPlay final : public MyButton {
public:
    using MyButton::MyButton;

    void OnButtonClick() override;

private:
    bool useScreenFader_ = attribute("useScreenFader", true);
};

/// Raises an event after each load of the loader, Home or the gameplay scene.
class SceneDelegates final : public GameComponent {
public:
    using GameComponent::GameComponent;

    Event<> startScene;
    Event<> homeScene;
    Event<> gameScene;

    static void OnSceneLoaded(Event<>& event) { event(); }

private:
    void onCreate() override;
};

}  // namespace quorbly

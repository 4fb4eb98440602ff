// The engine: one scene tree, and the frame that moves it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/core/clock.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "platform/engine/draw/draw_list.h"
#include "platform/engine/flow/tween.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/templates/component_registry.h"
#include "platform/engine/templates/resources.h"
#include "platform/engine/templates/template_library.h"

namespace quorbly {

/// What the host lends the engine for its whole life.
struct EngineHost {
    std::filesystem::path assetFolder;
    Fonts& fonts;
    const Clock& clock;
    Log& log;
    std::uint64_t seed = 0;
};

/// What the game asks of the host's display.
struct DisplaySettings {
    int targetFrameRate = 60;
    bool neverSleep = false;
};

class Engine {
public:
    explicit Engine(const EngineHost& host);

    [[nodiscard]] Log& log() const { return log_; }
    [[nodiscard]] const Clock& clock() const { return clock_; }
    [[nodiscard]] Fonts& fonts() const { return fonts_; }
    Random& random() { return random_; }
    /// For shakes and particles, so that decoration never changes what the game draws from `random`.
    Random& effectsRandom() { return effectsRandom_; }
    Resources& resources() { return resources_; }
    TemplateLibrary& templates() { return templates_; }
    ComponentRegistry& classes() { return classes_; }
    Stage& stage() { return stage_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweener& tweener() { return tweener_; }
    DisplaySettings& display() { return display_; }

    /// The living component of class T; null when there is none.
    template <class T>
    T* find() {
        return stage_.find<T>();
    }
    /// The same, made on first use on a node that is kept across scene loads.
    template <class T>
    T& instance() {
        return stage_.instance<T>();
    }

    /// Lets components reach an object of a higher layer that the engine knows nothing of.
    template <class T>
    void provide(T& object) {
        provided_[typeid(T)] = &object;
    }
    template <class T>
    T& get() const {
        return *static_cast<T*>(provided_.at(typeid(T)));
    }

    /// Seconds of game time, which stands still while the app is paused.
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] float deltaTime() const { return deltaTime_; }

    /// Raised in every frame, after the input and before the updates: the moment to deliver services' answers.
    Event<> answersDue;
    /// Raised to have the host write the screen to a PNG file.
    Event<const std::filesystem::path&> screenshotRequested;

    /// Asks the host to quit after this frame.
    void requestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

    // The host's side.

    void frame(float seconds);
    const DrawList& draw();
    void setFocused(bool focused);
    void setPaused(bool paused);
    [[nodiscard]] bool paused() const { return paused_; }
    /// Runs the quit, disable and destroy handlers. An engine destroyed without this behaves like a killed process.
    void quit();
    [[nodiscard]] bool quitting() const { return quitting_; }

private:
    Log& log_;
    const Clock& clock_;
    Fonts& fonts_;
    Random random_;
    Random effectsRandom_;
    Resources resources_;
    TemplateLibrary templates_{resources_};
    ComponentRegistry classes_;
    std::unordered_map<std::type_index, void*> provided_;
    Stage stage_{*this};
    Input input_{stage_};
    Tweener tweener_;
    Scheduler scheduler_;
    DrawList drawList_;
    DisplaySettings display_;
    double time_ = 0;
    float deltaTime_ = 0;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitting_ = false;
};

}  // namespace quorbly

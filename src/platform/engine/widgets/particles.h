// Specks that start anywhere in the node's rectangle, in a burst or a steady stream.
#pragma once

#include <vector>

#include "platform/engine/draw/sprite.h"
#include "platform/engine/widgets/graphic.h"

namespace quorbly {

/// Its colour is the colour that new specks start with, unless the template lists `colors`.
class Particles final : public Graphic {
public:
    explicit Particles(Engine& engine);

    /// Lets the burst go and starts the stream.
    void play();
    /// Ends the stream. The specks in the air live on.
    void stop() { streaming_ = false; }
    void clear() { specks_.clear(); }
    [[nodiscard]] bool isPlaying() const { return streaming_ || !specks_.empty(); }

private:
    struct Speck {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
    };

    void configure(const Attributes& attributes) override;
    void tick(float seconds) override;
    void paint(const Painter& painter) override;
    void emit();

    // Each Vec2 but `gravity_` is a range to draw from.
    Sprite sprite_;
    std::vector<Color> colors_;
    int burst_ = 0;
    float rate_ = 0;
    Vec2 life_{1};
    Vec2 speed_{100};
    Vec2 angle_{0, 360};
    Vec2 speckSize_{12};
    Vec2 spin_{0};
    Vec2 gravity_{0};
    float endScale_ = 1;
    float roundness_ = 1;
    float fadeIn_ = 0;
    bool worldSpace_ = false;

    std::vector<Speck> specks_;
    float owed_ = 0;
    bool streaming_ = false;
    bool autoplayDue_ = false;
};

}  // namespace quorbly

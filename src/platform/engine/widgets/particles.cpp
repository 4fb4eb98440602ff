/*
 * Emits specks, moves them each tick and paints them until their life runs out. play lets the
 * burst go and sets the streaming flag; the tick then emits the stream at its rate. Autoplay waits
 * for a tick, and a call to play before that uses it up, so the burst does not go twice.
 */
#include "platform/engine/widgets/particles.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace quorbly {

constexpr float kFadeOut = 0.35F;

Particles::Particles(Engine& engine) : Graphic(engine) {
    setSize(Vec2{0});
    engine.stage().addTicker(*this);
}

void Particles::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    attributes.read("sprite", sprite_);
    attributes.read("colors", colors_);
    attributes.read("burst", burst_);
    attributes.read("rate", rate_);
    attributes.read("life", life_);
    attributes.read("speed", speed_);
    attributes.read("angle", angle_);
    attributes.read("speckSize", speckSize_);
    attributes.read("spin", spin_);
    attributes.read("gravity", gravity_);
    attributes.read("endScale", endScale_);
    attributes.read("roundness", roundness_);
    attributes.read("fadeIn", fadeIn_);
    attributes.read("worldSpace", worldSpace_);
    attributes.read("autoplay", autoplayDue_);
    // Set already here, so that stop, called before the first tick, can cancel an autoplay that
    // has a rate.
    streaming_ = autoplayDue_ && rate_ > 0;
}

void Particles::play() {
    autoplayDue_ = false;
    streaming_ = rate_ > 0;
    // While the node is inactive the burst is dropped, not postponed, but the stream stays
    // switched on.
    if (!activeInHierarchy()) return;
    for (int i = 0; i < burst_; ++i) emit();
}

void Particles::emit() {
    Random& random = engine().effectsRandom();
    const auto draw = [&random](Vec2 range) { return random.range(range.x, range.y); };
    // A random point in the rectangle. With a size of zero, as the constructor sets it, specks all
    // start at the node's origin.
    const Vec2 place = size() * Vec2{random.value(), random.value()};
    const float angle = glm::radians(draw(angle_));
    specks_.push_back({.position = worldSpace_ ? worldTransform()(place) : place,
                       .velocity = Vec2{std::cos(angle), std::sin(angle)} * draw(speed_),
                       .color = colors_.empty() ? color() : random.pick(colors_),
                       .age = 0,
                       .life = draw(life_),
                       .size = draw(speckSize_),
                       .rotation = spin_ == Vec2{0} ? 0 : draw({0, 360}),
                       .spin = draw(spin_)});
}

void Particles::tick(float seconds) {
    if (autoplayDue_ && (streaming_ || rate_ == 0)) play();
    for (Speck& speck : specks_) {
        speck.age += seconds;
        // The speed changes before the position, so gravity already acts on a speck's first move.
        speck.velocity += gravity_ * seconds;
        speck.position += speck.velocity * seconds;
        speck.rotation += speck.spin * seconds;
    }
    // Removing specks at the end of their life keeps paint from reaching a negative opacity.
    std::erase_if(specks_, [](const Speck& speck) { return speck.age >= speck.life; });
    if (!streaming_) return;
    // The remainder carries over: a rate of 30 and a tick of 0.05 seconds owe 1.5 specks, so one
    // starts now and 0.5 waits.
    for (owed_ += rate_ * seconds; owed_ >= 1; owed_ -= 1) emit();
}

void Particles::paint(const Painter& painter) {
    // Every speck is the largest one scaled down, so that they all share one raster.
    const Vec2 full{speckSize_.y};
    for (const Speck& speck : specks_) {
        const float t = speck.age / speck.life;
        // The smallest of the three wins. Without a fade-in a speck is solid for the first 65% of
        // its life, and at 0.825 it is half faded.
        const float opacity = std::min({1.F, (1 - t) / kFadeOut, fadeIn_ > 0 ? t / fadeIn_ : 1});
        // A speck of 6 where the largest is 12 starts at scale 0.5. With an end scale of 0 it is
        // at 0.25 halfway through its life.
        const Vec2 scale{speck.size / full.x * glm::mix(1.F, endScale_, t)};
        Transform placed = Transform::place(speck.position, full / 2.F, scale, speck.rotation);
        // World-space specks were placed on the canvas when they started. The others are placed by
        // the node's present transform, so they move along with it.
        if (!worldSpace_) placed = painter.transform * placed;
        if (sprite_) {
            painter.drawOnCanvas(DrawSprite{sprite_.get(), full}, speck.color.faded(opacity), placed);
        } else {
            painter.drawOnCanvas(DrawShape{full, full.x / 2 * roundness_}, speck.color.faded(opacity), placed);
        }
    }
}

}  // namespace quorbly

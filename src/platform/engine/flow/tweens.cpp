/*
 * Builds each kind of tween from closures and hands it to the engine's Tweener. Property tweens go
 * through toGoal, which reads the starting value when the tween starts; those that need no
 * starting value go through playFixed. Punches and shakes add a passing offset to the node's jolt
 * instead of setting its position or scale, so they can run beside tweens of those properties.
 */
#include "platform/engine/flow/tweens.h"

#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/scroll_view.h"
#include "platform/engine/widgets/text.h"

namespace quorbly::tween {
namespace {

using glm::mix;
using quorbly::mix;

// Closures passed in here may hold the node by plain reference, because the tween stops calling
// them once its target is gone.
Tween& play(Node& node, float duration, Tween::Begin begin) {
    return node.engine().tweener().add(std::make_unique<Tween>(node, duration, std::move(begin)));
}

Tween& playFixed(Node& node, float duration, Tween::Apply apply) {
    // The Begin hands out a copy of apply, so whatever apply captures must be copyable.
    return play(node, duration, [apply = std::move(apply)] { return apply; });
}

/// Tweens a property from the value that it has when the tween starts to `goal(thatValue)`.
template <class Widget, class T>
Tween& toGoal(Widget& widget, T (Widget::*get)() const, void (Widget::*set)(T), float duration, auto goal) {
    return play(widget, duration, [&widget, get, set, goal]() -> Tween::Apply {
        // Read once per tween and not once per loop: a moveBy of 10 from 5 runs from 5 to 15 in
        // every cycle.
        const T from = (widget.*get)();
        return [&widget, set, from, to = goal(from)](float t) { (widget.*set)(mix(from, to, t)); };
    });
}

template <class Widget, class T>
Tween& towards(Widget& widget, T (Widget::*get)() const, void (Widget::*set)(T), T to, float duration) {
    return toGoal(widget, get, set, duration, [to](T) { return to; });
}

template <class T>
Tween& adding(Node& node, T (Node::*get)() const, void (Node::*set)(T), T by, float duration) {
    return toGoal(node, get, set, duration, [by](T from) { return from + by; });
}

/// One tween's share of a node's jolt, which it takes back when it ends, however it ends.
class JoltShare {
public:
    JoltShare(Node& node, Vec2 Node::Jolt::*channel) : node_(node), channel_(channel) {}
    // A copy would take the same share back a second time when destroyed.
    JoltShare(const JoltShare&) = delete;
    JoltShare& operator=(const JoltShare&) = delete;
    ~JoltShare() { set(Vec2{0}); }

    void set(Vec2 share) {
        // Only the difference is added, so several tweens can shake one channel: going from a
        // share of 3 to 5 adds 2 and leaves the others' shares in place.
        if (node_) node_->jolt().*channel_ += share - std::exchange(share_, share);
    }

private:
    Ref<Node> node_;
    Vec2 Node::Jolt::*channel_;
    Vec2 share_{0};
};

Tween& jolt(Node& node, Vec2 Node::Jolt::*channel, float duration, std::function<Vec2(float)> offsetAt) {
    // Shared because the tween keeps copies of the closure in begin_ and apply_. The share is
    // taken back when the last copy goes, which also covers a tween killed halfway.
    auto share = std::make_shared<JoltShare>(node, channel);
    return playFixed(node, duration, [share, offsetAt = std::move(offsetAt)](float t) { share->set(offsetAt(t)); })
        .ease(Ease::Linear);
}

int swingCount(float duration, int vibrato) {
    // Half a second at 10 a second gives 5 swings. The minimum of 2 leaves a shake one point away
    // from rest and a punch one half wave.
    return std::max(2, static_cast<int>(duration * static_cast<float>(vibrato)));
}

Tween& shake(Node& node, Vec2 Node::Jolt::*channel, float duration, float strength, int vibrato, float randomness) {
    Random& random = node.engine().effectsRandom();
    const int swings = swingCount(duration, vibrato);
    std::vector<Vec2> points{Vec2{0}};
    float degrees = random.range(0.F, 360.F);
    // Each point lies roughly opposite the one before and nearer to rest: 5 swings reach 1, 0.8,
    // 0.6 and 0.4 of the strength. All are drawn now, so a looping shake repeats the same curve.
    for (int i = 0; i + 1 < swings; ++i) {
        degrees += 180 + random.range(-randomness, randomness);
        const float reach = strength * (1 - static_cast<float>(i) / static_cast<float>(swings));
        points.push_back(reach * Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))});
    }
    // The curve ends at rest, so the share is back to zero at progress 1.
    points.emplace_back(0);
    return jolt(node, channel, duration, [points = std::move(points)](float t) { return pointOnCurve(points, t); });
}

std::string partlyTyped(std::u32string_view whole, float progress, std::string_view scramble, Random& random) {
    const auto visible = static_cast<float>(decodeUtf8(stripMarkup(encodeUtf8(whole))).size());
    auto typed = static_cast<int>(std::round(progress * visible));
    std::u32string shown;
    bool inTag = false;
    for (const char32_t code : whole) {
        inTag = inTag || code == U'<';
        // Inside a tag typed is not counted down, so tags are copied whole. With 4 visible
        // characters at progress 0.5, "<b>abcd</b>" gives "<b>ab</b>" when there is no scramble.
        if (inTag || typed-- > 0) {
            shown += code;
        } else if (!scramble.empty()) {
            shown += static_cast<char32_t>(random.pick(scramble));
        }
        // Cleared only after the closing bracket has been copied as part of the tag.
        inTag = inTag && code != U'>';
    }
    return encodeUtf8(shown);
}

}  // namespace

Tween& move(Node& node, Vec2 to, float duration) {
    return towards(node, &Node::position, &Node::setPosition, to, duration);
}

Tween& moveBy(Node& node, Vec2 by, float duration) {
    return adding(node, &Node::position, &Node::setPosition, by, duration);
}

Tween& moveWorld(Node& node, Vec2 to, float duration) {
    return towards(node, &Node::worldPosition, &Node::setWorldPosition, to, duration);
}

// The node's own place is not read, so a path meant to begin there needs it as the first point.
Tween& path(Node& node, std::vector<Vec2> points, float duration) {
    return playFixed(node, duration,
                     [&node, points = std::move(points)](float t) { node.setWorldPosition(pointOnCurve(points, t)); });
}

Tween& scale(Node& node, Vec2 to, float duration) {
    return towards<Node, Vec2>(node, &Node::scale, &Node::setScale, to, duration);
}

Tween& scale(Node& node, float to, float duration) {
    return scale(node, Vec2{to}, duration);
}

// Adds to both axes and does not multiply: a scale of 1.5 by 0.5 becomes 2.
Tween& scaleBy(Node& node, float by, float duration) {
    return adding<Vec2>(node, &Node::scale, &Node::setScale, Vec2{by}, duration);
}

// The angles are mixed as plain numbers, so going from 350 to 10 turns back through 340 degrees.
Tween& rotate(Node& node, float toDegrees, float duration) {
    return towards(node, &Node::rotation, &Node::setRotation, toDegrees, duration);
}

Tween& rotateBy(Node& node, float degrees, float duration) {
    return adding(node, &Node::rotation, &Node::setRotation, degrees, duration);
}

Tween& fadeGroup(Node& node, float to, float duration) {
    return towards(node, &Node::alpha, &Node::setAlpha, to, duration);
}

Tween& fade(Graphic& graphic, float to, float duration) {
    return towards(graphic, &Graphic::colorAlpha, &Graphic::setColorAlpha, to, duration);
}

Tween& color(Graphic& graphic, Color to, float duration) {
    return towards(graphic, &Graphic::color, &Graphic::setColor, to, duration);
}

Tween& fill(Image& image, float to, float duration) {
    return towards(image, &Image::fillAmount, &Image::setFillAmount, to, duration);
}

Tween& scroll(ScrollView& view, float to, float duration) {
    return towards(view, &ScrollView::normalizedPosition, &ScrollView::setNormalizedPosition, to, duration);
}

// The default out-quad ease types faster at the beginning; a steady pace needs Ease::Linear.
// Scrambled characters are picked anew at each update.
Tween& text(Text& label, std::string to, float duration, std::string scramble) {
    return playFixed(label, duration, [&label, whole = decodeUtf8(to), scramble = std::move(scramble)](float t) {
        label.setText(partlyTyped(whole, t, scramble, label.engine().effectsRandom()));
    });
}

Tween& value(Node& owner, float from, float to, float duration, std::function<void(float)> apply) {
    return playFixed(owner, duration, [from, to, apply = std::move(apply)](float t) { apply(mix(from, to, t)); });
}

Tween& punchScale(Node& node, float amount, float duration, int vibrato, float elasticity) {
    // One half wave for each swing but the last: 5 swings give 4 half waves, out and back twice.
    // The factor 1 - t below lets them die away to exactly zero.
    const float turns = static_cast<float>(swingCount(duration, vibrato) - 1) * std::numbers::pi_v<float>;
    return jolt(node, &Node::Jolt::scale, duration, [=](float t) {
        const float swing = std::sin(t * turns) * (1 - t);
        return Vec2{amount * (swing < 0 ? swing * elasticity : swing)};
    });
}

Tween& shakePosition(Node& node, float duration, float strength, int vibrato, float randomness) {
    return shake(node, &Node::Jolt::position, duration, strength, vibrato, randomness);
}

Tween& shakeScale(Node& node, float duration, float strength, int vibrato, float randomness) {
    return shake(node, &Node::Jolt::scale, duration, strength, vibrato, randomness);
}

// Steps are added to the Tweener as tweens of their own first, so they must join the sequence
// before the next advance or they start playing alone.
Tween& sequence(Node& owner) {
    return owner.engine().tweener().add(std::make_unique<Tween>(owner));
}

// A step on this node that belongs to a sequence is skipped, and ends with that sequence.
void kill(Node& node, bool complete) {
    node.engine().tweener().kill(node, complete);
}

}  // namespace quorbly::tween

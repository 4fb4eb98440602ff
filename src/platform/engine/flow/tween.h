// A change that plays over time. The functions of tweens.h make them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/core/lifetime.h"
#include "platform/engine/flow/ease.h"

namespace quorbly {

class Node;

enum class Loop : std::uint8_t { Restart, Yoyo };
inline constexpr int kForever = -1;

/// It starts by itself, plays on while its node is inactive, and ends with that node. A `Tween&` is good for the
/// frame; keep a `Ref<Tween>` for longer.
class Tween : public Tracked {
public:
    /// Sets the animated value for an eased progress.
    using Apply = std::function<void(float)>;
    /// Runs when the delay is over, reads the starting value and answers how to go on from there.
    using Begin = std::function<Apply()>;

    Tween(Node& target, float duration, Begin begin);
    /// An empty sequence.
    explicit Tween(Node& target);

    /// The default is out-quad.
    Tween& ease(Ease curve);
    Tween& delay(float seconds);
    Tween& loops(int count, Loop kind = Loop::Restart);
    /// Jumps to the given value now and plays back to the current one.
    Tween& from();
    /// Also ends with that owner. Needed when a callback uses something that can die before the node does.
    Tween& ownedBy(const Tracked& owner);
    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    // A sequence plays the finite tweens that it is given.

    Tween& append(Tween& step) { return insert(duration_, step); }
    /// Starts together with the step added last.
    Tween& join(Tween& step) { return insert(steps_.empty() ? 0 : steps_.back().at, step); }
    Tween& insert(float at, Tween& step);
    Tween& appendInterval(float seconds);
    Tween& appendCallback(std::function<void()> callback);

    /// With `complete`, a finite tween first jumps to its end and runs its completion callback.
    void kill(bool complete = false);

private:
    friend class Tweener;

    struct Step {
        float at;
        Ref<Tween> tween;
    };

    [[nodiscard]] bool wanted() const;
    [[nodiscard]] float length() const;
    void seek(double time);
    void show(int cycle, float progress);
    void seekSteps(float time);

    Ref<Node> target_;
    Lifeline owner_;
    Ref<Tween> sequence_;
    Begin begin_;
    Apply apply_;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::vector<Step> steps_;
    double time_ = -1;
    float stepTime_ = 0;
    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    int cycle_ = 0;
    Loop loop_ = Loop::Restart;
    Ease ease_ = Ease::OutQuad;
    bool reversed_ = false;
    bool nested_ = false;
    bool started_ = false;
};

class Tweener {
public:
    Tween& add(std::unique_ptr<Tween> tween) { return *tweens_.emplace_back(std::move(tween)); }
    void kill(const Node& target, bool complete);
    [[nodiscard]] bool isTweening(const Node& target) const;
    void advance(float seconds);

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace quorbly

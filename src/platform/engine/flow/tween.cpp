/*
 * Plays tweens by absolute time. Tweener::advance seeks the tweens that are not steps, seek turns
 * the time into a cycle and a progress, and show eases that and calls apply_. A sequence is a
 * tween whose apply_ seeks its steps, so nesting follows the same path. Callbacks may add or kill
 * tweens, so seek asks wanted() again before it goes on, and dead tweens are erased only at the
 * end of advance.
 */
#include "platform/engine/flow/tween.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/flow/time_slack.h"

namespace quorbly {

Tween::Tween(Node& target, float duration, Begin begin)
    : target_(target), owner_(target.lifeline()), begin_(std::move(begin)), duration_(std::max(duration, 0.F)) {}

Tween::Tween(Node& target) : Tween(target, 0, {}) {
    // A linear ease keeps progress * duration_ a true time for the steps.
    ease_ = Ease::Linear;
    apply_ = [this](float progress) { seekSteps(progress * duration_); };
}

Tween& Tween::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::delay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::loops(int count, Loop kind) {
    // A negative count fails the loops_ > 0 test in seek and so plays without end.
    loops_ = count == 0 ? 1 : count;
    loop_ = kind;
    return *this;
}

Tween& Tween::from() {
    reversed_ = true;
    if (!apply_) apply_ = begin_();
    apply_(1);
    return *this;
}

Tween& Tween::ownedBy(const Tracked& owner) {
    owner_ = owner.lifeline();
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::insert(float at, Tween& step) {
    step.nested_ = true;
    step.sequence_ = this;
    steps_.push_back({at, step});
    // The step's length is read here once, so its delay and loops have to be set before. A step of
    // 0.4 at 0.3 stretches a sequence of 0.5 to 0.7.
    duration_ = std::max(duration_, at + step.length());
    return *this;
}

Tween& Tween::appendInterval(float seconds) {
    duration_ += seconds;
    return *this;
}

Tween& Tween::appendCallback(std::function<void()> callback) {
    if (!target_) return *this;
    return append(target_->engine().tweener().add(std::make_unique<Tween>(*target_)).onComplete(std::move(callback)));
}

void Tween::kill(bool complete) {
    if (complete && loops_ > 0) seek(length());
    expire();
}

bool Tween::wanted() const {
    return alive() && target_ && owner_.alive() && (!nested_ || (sequence_ && sequence_->wanted()));
}

float Tween::length() const {
    return delay_ + duration_ * static_cast<float>(std::max(loops_, 1));
}

void Tween::seek(double time) {
    // A sequence asks its steps for times before their start and after their end.
    const bool early = time + kTimeSlack < delay_;
    const bool done = !early && loops_ > 0 && time + kTimeSlack >= length();
    if (done) time = length();
    // This is also the initial time_, so a step that has not begun is left alone, while one that
    // has is put back to its start once.
    if (early && nested_) time = -1;
    if (!wanted() || std::exchange(time_, time) == time || (early && !started_)) return;

    if (!std::exchange(started_, true)) {
        if (!apply_) apply_ = begin_();
        if (onStart_) onStart_();
        if (!wanted()) return;
    }
    const double cycles = duration_ > 0 ? std::max(time - delay_, 0.0) / duration_ : 0;
    // After 3 loops cycles is 3, which would show the start of a fourth, so the end is shown as
    // the last cycle at progress 1.
    const int cycle = done ? loops_ - 1 : static_cast<int>(cycles);
    show(cycle, done ? 1 : static_cast<float>(cycles - cycle));
    if (onUpdate_ && wanted()) onUpdate_();

    if (!done || !wanted()) return;
    // A step stays alive past its end, since a looping sequence plays it again.
    if (!nested_) expire();
    if (onComplete_) onComplete_();
}

void Tween::show(int cycle, float progress) {
    if (std::exchange(cycle_, cycle) < cycle && loop_ == Loop::Restart) {
        apply_(1);
        apply_(0);
    }
    const float amount = eased(ease_, loop_ == Loop::Yoyo && cycle % 2 == 1 ? 1 - progress : progress);
    apply_(reversed_ ? 1 - amount : amount);
}

void Tween::seekSteps(float time) {
    const auto seekStep = [time](const Step& step) {
        if (step.tween) step.tween->seek(time - step.at);
    };
    // Going back, later steps are undone first, so where two set the same property the earlier one
    // has the last word.
    if (time >= std::exchange(stepTime_, time)) {
        std::ranges::for_each(steps_, seekStep);
    } else {
        std::for_each(steps_.rbegin(), steps_.rend(), seekStep);
    }
}

void Tweener::kill(const Node& target, bool complete) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (tweens_[i]->target_.get() == &target && !tweens_[i]->nested_) tweens_[i]->kill(complete);
    }
}

bool Tweener::isTweening(const Node& target) const {
    return std::ranges::any_of(tweens_,
                               [&](const auto& each) { return each->target_.get() == &target && each->wanted(); });
}

void Tweener::advance(float seconds) {
    // Callbacks may append tweens and move the vector's storage, hence the index; the new ones
    // wait for the next advance.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.nested_) tween.seek(std::max(tween.time_, 0.0) + seconds);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->wanted(); });
}

}  // namespace quorbly

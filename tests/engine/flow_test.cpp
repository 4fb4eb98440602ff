/*
 * Checks how routines, timers and tweens advance with the engine's frames and how they end. The
 * fixture builds one node with a component that owns the work, and the callbacks and routines
 * append to a shared list of steps. Tests move time on with frames() or wait() and then compare
 * that list or the node's transform, so the order and length of those calls are part of what is
 * tested.
 */
#include "engine/engine_test.h"
#include "platform/engine/flow/tweens.h"

namespace quorbly {
namespace {

using testing::ElementsAre;

struct FlowTest : EngineTest {
    Routine note(std::string what, Wait wait) {
        co_await wait;
        steps.push_back(std::move(what));
    }

    Routine story() {
        steps.emplace_back("begin");
        co_await note("end of frame", endOfFrame());
        co_await note("half a second", seconds(0.5F));
        // The condition is polled, so a test can change the plain member between frames and the
        // routine goes on in the next one.
        co_await waitWhile([this] { return blocked; });
        steps.emplace_back("unblocked");
        co_await reply;
        steps.push_back(*reply);
    }

    Routine destroyOwnNode() {
        co_await nextFrame();
        node.destroy();
        // Destroying the owner does not cut the routine off in the middle: it runs on to its next
        // co_await, and the node must still be readable until then. The step after that wait must
        // not appear.
        steps.push_back("ran on in " + node.id());
        co_await note("outlived its owner", endOfFrame());
    }

    Node& node = build(R"(<Node id="n" size="10"/>)");
    // Initialized from node, so it has to be declared after it.
    Component& owner = node.addComponent<Component>();
    std::vector<std::string> steps;
    Reply<std::string> reply;
    bool blocked = true;
};

TEST_F(FlowTest, ARoutineStepsThroughEveryKindOfWait) {
    const RoutineHandle handle = owner.start(story());
    EXPECT_THAT(steps, ElementsAre("begin"));
    // The half second starts counting when the first frame has ended, so 30 frames are one too few
    // and the 31st completes it.
    frames(30);
    EXPECT_THAT(steps, ElementsAre("begin", "end of frame"));
    frames(1);
    EXPECT_EQ(steps.back(), "half a second");
    frames(9);
    blocked = false;
    frames(1);
    EXPECT_EQ(steps.back(), "unblocked");
    EXPECT_TRUE(handle.running());
    reply.callback()("answer");
    frames(1);
    EXPECT_EQ(steps.back(), "answer");
    EXPECT_FALSE(handle.running());
}

TEST_F(FlowTest, WorkEndsWithItsOwnerEvenWhenThatDiesInsideIt) {
    Event<> event;
    event.connect(owner, [this] { steps.emplace_back("listener"); });
    owner.start(destroyOwnNode());
    owner.after(0.1F, [this] { steps.emplace_back("delayed"); });
    tween::move(node, {9, 9}, 0.1F).onComplete([this] { steps.emplace_back("tween"); });
    // Long enough for the delayed call and the tween, both due at 0.1 s, to have run if the node's
    // death had not ended them.
    wait(1);
    event();
    EXPECT_THAT(steps, ElementsAre("ran on in n"));
    EXPECT_FALSE(event.hasListeners());
}

TEST_F(FlowTest, DeactivatingANodeEndsItsRoutinesForGood) {
    int ticks = 0;
    // First after 0.5 s, then once a second: 0.5, 1.5 and 2.5 make three ticks. Reactivating the
    // node must not revive the timer.
    owner.every(0.5F, 1, [&] { ++ticks; });
    wait(2.5);
    EXPECT_EQ(ticks, 3);
    node.setActive(false);
    node.setActive(true);
    wait(5);
    EXPECT_EQ(ticks, 3);
}

TEST_F(FlowTest, ATweenWaitsLoopsAndCompletesOnce) {
    int completed = 0;
    tween::move(node, {100, 0}, 1).ease(Ease::Linear).delay(0.5F).loops(2, Loop::Yoyo).onComplete([&] { ++completed; });
    // Sampled at half-second steps: still waiting, halfway out, there, halfway back, home, and at
    // rest after the second loop.
    for (const float x : {0.F, 50.F, 100.F, 50.F, 0.F, 0.F}) {
        wait(0.5);
        EXPECT_NEAR(node.position().x, x, 0.01);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(engine.tweener().isTweening(node));
}

TEST_F(FlowTest, ASequenceStartsEachStepFromWhereTheLastOneEndedAndRepeats) {
    int calls = 0;
    tween::sequence(node)
        .appendInterval(1)
        .append(tween::move(node, {10, 0}, 1))
        .join(tween::scale(node, 3, 1))
        .appendCallback([&] { ++calls; })
        .append(tween::moveBy(node, {0, 20}, 1).ease(Ease::Linear))
        .loops(2);
    // A round lasts 3 s: 1 s of pause, 1 s of move with the joined scale, 1 s of moveBy. At 2.5 s
    // the last step is halfway from (10, 0) to (10, 20). The check at 0.5 s shows that the second
    // round begins at (0, 0) again and not where the first one ended.
    for (int round = 1; round <= 2; ++round) {
        wait(0.5);
        EXPECT_EQ(node.position(), Vec2(0, 0));
        wait(2);
        EXPECT_NEAR(glm::distance(node.position(), {10, 10}), 0, 0.01);
        EXPECT_EQ(node.scale(), Vec2(3));
        EXPECT_EQ(calls, round);
        wait(0.5);
    }
    EXPECT_EQ(node.position(), Vec2(10, 20));
}

TEST_F(FlowTest, KillingStopsOrCompletesAndShakesLeaveNoDrift) {
    const Rect rest = node.worldBounds();
    tween::shakePosition(node, 1, 30);
    frames(7);
    tween::punchScale(node, 0.5F, 1);
    frames(7);
    EXPECT_NE(node.worldBounds(), rest);
    // Stopped midway through both effects, the node must return to its resting bounds by the next
    // frame.
    tween::kill(node);
    frames(1);
    EXPECT_NEAR(glm::distance(node.worldBounds().min, rest.min), 0, 1e-3);

    // With from() the node jumps to 0 at once and animates back to the scale it had. Killing with
    // true puts it at that end value and still runs onComplete.
    tween::scale(node, 0, 1).from().onComplete([this] { steps.emplace_back("done"); });
    EXPECT_EQ(node.scale(), Vec2(0));
    tween::kill(node, true);
    EXPECT_EQ(node.scale(), Vec2(1));
    EXPECT_THAT(steps, ElementsAre("done"));
}

TEST_F(FlowTest, APathPassesThroughItsPoints) {
    // Both halves of the path are equally long, so with linear easing the middle point is reached
    // at half the time.
    tween::path(node, {{0, 0}, {100, 300}, {200, 0}}, 1).ease(Ease::Linear);
    wait(0.5);
    EXPECT_NEAR(glm::distance(node.worldPosition(), {100, 300}), 0, 0.1);
    wait(0.5);
    EXPECT_NEAR(glm::distance(node.worldPosition(), {200, 0}), 0, 0.1);
}

}  // namespace
}  // namespace quorbly

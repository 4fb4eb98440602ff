// Sequences that run over many frames, written as coroutines.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/lifetime.h"

namespace quorbly {

class Component;
class RoutineRun;

/// A routine is a named function with its parameters by value, never a capturing lambda. It does nothing until
/// `Component::start` runs it or another routine awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            static std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        static void unhandled_exception() { throw; }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    static bool await_ready() { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().run = caller.promise().run;
        handle_.promise().caller = caller;
        return handle_;
    }
    static void await_resume() {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a suspended routine waits for. Only the end of the frame can come in the frame in which the wait began.
struct Wait {
    float seconds = 0;
    bool endOfFrame = false;
    bool (*holds)(const Wait&) = nullptr;

    [[nodiscard]] bool await_ready() const { return holds && !holds(*this); }
    void await_suspend(Routine::Handle routine) const;
    static void await_resume() {}
};

inline Wait nextFrame() {
    return {};
}
inline Wait endOfFrame() {
    return {.endOfFrame = true};
}
inline Wait seconds(float duration) {
    return {.seconds = duration};
}

template <class Condition>
struct WaitWhile : Wait {
    explicit WaitWhile(Condition test)
        : Wait{.holds = [](const Wait& self) -> bool { return static_cast<const WaitWhile&>(self).condition(); }},
          condition(test) {}
    Condition condition;
};

/// Tests the condition now and then once a frame.
template <class Condition>
WaitWhile<Condition> waitWhile(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: g++ 12 destroys a lambda inside co_await twice.");
    return WaitWhile<Condition>{condition};
}

template <class T>
auto operator co_await(Reply<T>& reply) {
    return waitWhile([&reply] { return !reply.arrived(); });
}

/// One started routine.
class RoutineRun : public Tracked {
public:
    RoutineRun(class Scheduler& scheduler, Component& owner, Routine routine);
    void stop() { expire(); }

private:
    friend class Scheduler;
    friend class RoutineHandle;
    friend struct Wait;

    Scheduler& scheduler_;
    Ref<Component> owner_;
    unsigned ownerEpoch_ = 0;
    Routine routine_;
    std::coroutine_handle<> next_;
    const Wait* wait_ = nullptr;
    double waitingSince_ = 0;
    std::uint64_t waitingSincePass_ = 0;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run) : run_(run) {}

    /// A routine that stops itself runs on to its next wait.
    void stop() const;
    [[nodiscard]] bool running() const;

private:
    Ref<RoutineRun> run_;
};

class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);

    /// `now` is the game time in seconds.
    void beginFrame(double now);
    void resumeDue() { resume(false); }
    void resumeAtEndOfFrame();

private:
    friend class RoutineHandle;
    friend struct Wait;

    static bool wanted(const RoutineRun& run);
    static void step(RoutineRun& run);
    void resume(bool endOfFrame);

    std::vector<std::unique_ptr<RoutineRun>> runs_;
    double now_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t frameEnds_ = 0;
};

}  // namespace quorbly

// References and callbacks that know when their target has died.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quorbly {

/// Tells whether a `Tracked` object still lives. An empty one watches nothing and is never alive.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    [[nodiscard]] bool alive() const { return alive_ && *alive_; }

private:
    std::shared_ptr<const bool> alive_;
};

/// Base of everything that can own a callback or be held by a `Ref`.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { expire(); }

    [[nodiscard]] Lifeline lifeline() const { return Lifeline{alive_}; }
    [[nodiscard]] bool alive() const { return *alive_; }

protected:
    /// Ends the object's life for its watchers, ahead of its destructor.
    void expire() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer that goes empty when its target dies. Whatever outlives a frame holds one of these.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), lifeline_(target ? target->lifeline() : Lifeline{}) {}
    Ref(T& target) : Ref(&target) {}

    [[nodiscard]] T* get() const { return lifeline_.alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return lifeline_.alive(); }

private:
    T* target_ = nullptr;
    Lifeline lifeline_;
};

/// A function that ends with its owner: `http.get(url, {*this, [this](const HttpResponse& answer) { ... }})`.
/// Calling an empty one, or one whose owner has died, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <std::invocable<Args...> F>
    Callback(const Tracked& owner, F function) : owner_(owner.lifeline()), function_(std::move(function)) {}

    void operator()(Args... args) const {
        if (owner_.alive()) function_(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return owner_.alive(); }

private:
    Lifeline owner_;
    std::function<void(Args...)> function_;
};

/// Catches the answer of a service. A routine can `co_await` it; a test polls it.
template <class T>
class Reply : public Tracked {
public:
    [[nodiscard]] Callback<T> callback() {
        return {*this, [this](T answer) { value_ = std::move(answer); }};
    }
    [[nodiscard]] bool arrived() const { return value_.has_value(); }
    const T& operator*() const { return value_.value(); }
    const T* operator->() const { return &value_.value(); }

private:
    std::optional<T> value_;
};

}  // namespace quorbly

// Behaviour attached to a node.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/engine/core/event.h"
#include "platform/engine/flow/routine.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/templates/attributes.h"

namespace quorbly {

/// A class inherits the constructor and binds its nodes and attributes in its member initialisers:
///
///     class Badge : public Component {
///     public:
///         using Component::Component;
///     private:
///         void onCreate() override { onClick("btnClear", &Badge::btnClear); }
///         Text& count_ = bind<Text>("count");
///         int limit_ = attribute("limit", 99);
///     };
class Component : public Tracked {
public:
    explicit Component(const Placement& placement);
    virtual ~Component() = default;

    [[nodiscard]] Node& node() const { return node_; }
    [[nodiscard]] Engine& engine() const { return node_.engine(); }

    void setEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const { return running_; }

    /// The living component of class T, active or not; null when there is none.
    template <class T>
    [[nodiscard]] T* find() const {
        return stage().find<T>();
    }
    /// The same, made on first use on a node that is kept across scene loads.
    template <class T>
    T& instance() const {
        return stage().instance<T>();
    }

    // Routines and delayed calls end when this component is destroyed or its node is deactivated.

    /// Runs the routine up to its first wait. Does nothing while the node is inactive.
    RoutineHandle start(Routine routine);
    RoutineHandle after(float delay, std::function<void()> task);
    RoutineHandle every(float delay, float interval, std::function<void()> task);
    void stopAllRoutines() { ++routineEpoch_; }

protected:
    /// Runs once, when the whole template stands, also on an inactive node.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Runs once, before the first update.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {}
    /// Runs when the app quits, before anything is disabled.
    virtual void onQuit() {}

    /// The widget or component with that id, on this node or below it.
    template <class T = Node>
    T& bind(std::string_view id) const {
        return node_.get<T>(id);
    }

    /// An XML attribute of this component's element. Only a constructor or member initialiser can read one.
    template <class T>
    T attribute(std::string_view name, T fallback = {}) const {
        if (attributes_) attributes_->read(name, fallback);
        return fallback;
    }
    /// An attribute that names a value of an enumeration, as `fromName` knows it.
    template <class T>
    T attribute(std::string_view name, T fallback, std::optional<T> (*fromName)(std::string_view)) const {
        std::string word;
        if (!attributes_ || !attributes_->read(name, word)) return fallback;
        if (const std::optional<T> value = fromName(word)) return *value;
        attributes_->reject(name);
    }

    // A handler is a lambda or a member function of this component.

    /// Subscribes for the life of this component.
    template <class... Args>
    void listen(Event<Args...>& event, auto handler) {
        event.connect(*this, callable(handler));
    }
    /// The same, but deaf while the component is disabled or its node inactive. Call it once, in `onCreate`.
    template <class... Args>
    void listenWhileEnabled(Event<Args...>& event, auto handler) {
        event.connect(*this, [this, call = callable(handler)](Args... args) {
            if (running_) call(args...);
        });
    }
    void onClick(std::string_view buttonId, auto handler) { connectClick(buttonId, callable(handler)); }

private:
    friend class Node;
    friend class Scheduler;
    friend class Stage;

    template <class F>
    static F callable(F function) {
        return function;
    }
    template <class Owner, class Signature>
    auto callable(Signature Owner::*member) {
        return [self = static_cast<Owner*>(this), member](auto&&... args) { (self->*member)(args...); };
    }

    [[nodiscard]] Stage& stage() const;
    void connectClick(std::string_view buttonId, std::function<void()> handler);
    void create();
    void refreshEnabled();
    void end();

    Node& node_;
    const Attributes* attributes_;
    unsigned routineEpoch_ = 0;
    bool enlisted_ = false;
    bool created_ = false;
    bool enabled_ = true;
    bool running_ = false;
    bool started_ = false;
};

}  // namespace quorbly

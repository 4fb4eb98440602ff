// The pointer, the back key and typed text: queued by the host, routed to widgets, and readable during the frame.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/lifetime.h"

namespace quorbly {

class InputField;
class Node;
class Stage;

/// What the host reports.
struct InputEvent {
    enum class Kind : std::uint8_t { Press, Move, Release, Wheel, Back, Text, Backspace };

    Kind kind;
    Vec2 point{0};
    float wheel = 0;  ///< Notches towards the start of a list.
    std::string text;
};

/// What a widget is offered.
struct PointerEvent {
    enum class Kind : std::uint8_t { Down, Enter, Up, Tap, DragBegin, Drag, DragEnd, Wheel };

    Kind kind;
    Vec2 point;
    Vec2 delta{0};
};

class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    void post(InputEvent event) { queue_.push_back(std::move(event)); }
    [[nodiscard]] bool idle() const { return queue_.empty(); }

    // A press or a release has a frame of its own, so a tap shorter than a frame is seen as both.

    [[nodiscard]] bool pressed() const { return pressed_ && !covered(); }
    /// Also true in the frame of the press.
    [[nodiscard]] bool held() const { return held_ && !covered(); }
    [[nodiscard]] bool released() const { return released_; }
    [[nodiscard]] bool backPressed() const { return backPressed_; }
    [[nodiscard]] Vec2 pointer() const { return pointer_; }
    /// Every place that the pointer had in this frame, ending with `pointer()`, so that a quick drag skips nothing.
    [[nodiscard]] std::span<const Vec2> pointerPath() const { return path_; }

    /// While that node is active it alone gets the pointer and the back key, and `pressed`, `held` and `backPressed`
    /// report nothing.
    void cover(Node& node, Callback<> onBack);
    /// The node that covers the game's input now, if any.
    [[nodiscard]] Node* covering() const;

    void focus(InputField* field);
    [[nodiscard]] InputField* focused() const;

private:
    friend class Engine;

    struct Cover {
        Ref<Node> node;
        Callback<> onBack;
    };

    void beginFrame();
    void handle(const InputEvent& event);
    void press();
    void move(Vec2 to);
    void release();
    void back();
    [[nodiscard]] bool covered() const { return covering() != nullptr; }
    [[nodiscard]] Node* hit() const;
    /// Offers the event to the node and then to its ancestors, and answers the one that took it.
    static Node* offer(Node* node, const PointerEvent& event);
    void send(const Ref<Node>& node, PointerEvent::Kind kind, Vec2 delta = Vec2{0}) const;

    Stage& stage_;
    std::deque<InputEvent> queue_;
    std::vector<Cover> covers_;
    std::vector<Vec2> path_;
    Vec2 pointer_{0};
    Vec2 pressedAt_{0};
    Ref<Node> pressedOn_;
    Ref<Node> pressTaker_;
    Ref<Node> dragTaker_;
    Ref<Node> hovered_;
    Ref<Node> focused_;
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    bool backPressed_ = false;
};

}  // namespace quorbly

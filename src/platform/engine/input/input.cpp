/*
 * Turns the host's queued events into calls on widgets and into the flags and pointer path that
 * the game reads. beginFrame takes events off the queue and handle sends them on. A press
 * remembers the node it hit and the node that took it; later moves and the release decide from
 * these between a tap and a drag. A covering node confines hits to its own subtree.
 */
#include "platform/engine/input/input.h"

#include <algorithm>

#include "platform/engine/scene/stage.h"
#include "platform/engine/widgets/input_field.h"

namespace quorbly {

constexpr float kDragThreshold = 14;

void Input::cover(Node& node, Callback<> onBack) {
    // Covering again moves the node to the top with its new callback and leaves one entry for each
    // node, so back() finds the right one.
    std::erase_if(covers_, [&](const Cover& cover) { return !cover.node || cover.node.get() == &node; });
    covers_.push_back({node, std::move(onBack)});
}

Node* Input::covering() const {
    // Inactive covers are passed over but kept, so they cover again once they are active.
    const auto top = std::find_if(covers_.rbegin(), covers_.rend(),
                                  [](const Cover& cover) { return cover.node && cover.node->activeInHierarchy(); });
    return top == covers_.rend() ? nullptr : top->node.get();
}

void Input::focus(InputField* field) {
    focused_ = field;
}

InputField* Input::focused() const {
    return focused_ && focused_->activeInHierarchy() ? focused_->tryAs<InputField>() : nullptr;
}

void Input::beginFrame() {
    using enum InputEvent::Kind;
    pressed_ = released_ = backPressed_ = false;
    path_.clear();
    for (bool first = true; !queue_.empty(); first = false) {
        const InputEvent::Kind kind = queue_.front().kind;
        const bool needsOwnFrame = kind == Release || kind == Back;
        // Press, Move and Release queued together take two frames: the first handles the press and
        // the move, the second the release.
        if (needsOwnFrame && !first) break;
        const InputEvent event = std::move(queue_.front());
        queue_.pop_front();
        handle(event);
        if (needsOwnFrame) break;
    }
    if (path_.empty()) path_.push_back(pointer_);
}

void Input::handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Press:
            if (held_) break;
            pointer_ = event.point;
            press();
            break;
        case InputEvent::Kind::Move: move(event.point); break;
        case InputEvent::Kind::Release: release(); break;
        case InputEvent::Kind::Wheel: offer(hit(), {PointerEvent::Kind::Wheel, pointer_, Vec2{event.wheel}}); break;
        case InputEvent::Kind::Back: back(); break;
        case InputEvent::Kind::Text:
            if (InputField* field = focused()) field->type(event.text);
            break;
        case InputEvent::Kind::Backspace:
            if (InputField* field = focused()) field->eraseLast();
            break;
    }
}

void Input::press() {
    pressed_ = held_ = true;
    pressedAt_ = pointer_;
    path_ = {pointer_};
    // Cleared before the press is offered, so a field can take the focus anew while a press
    // elsewhere drops it.
    focused_ = nullptr;
    hovered_ = pressedOn_ = hit();
    pressTaker_ = offer(pressedOn_.get(), {PointerEvent::Kind::Down, pointer_});
}

void Input::move(Vec2 to) {
    const Vec2 delta = to - std::exchange(pointer_, to);
    if (!held_) return;
    path_.push_back(to);
    if (dragTaker_) {
        send(dragTaker_, PointerEvent::Kind::Drag, delta);
        return;
    }
    if (Node* under = hit(); under != hovered_.get()) {
        hovered_ = under;
        offer(under, {PointerEvent::Kind::Enter, to});
    }
    if (glm::distance(to, pressedAt_) < kDragThreshold) return;
    // Offered from the node that was hit, not from the taker of the press, so a parent can drag
    // although its child took the press.
    dragTaker_ = offer(pressedOn_.get(), {PointerEvent::Kind::DragBegin, to, to - pressedAt_});
    if (!dragTaker_) return;
    // The press ends without a tap, because release() finds no taker any more.
    send(std::exchange(pressTaker_, {}), PointerEvent::Kind::Up);
    // The first drag carries the whole way from the press, so the distance spent on reaching the
    // threshold is not lost.
    send(dragTaker_, PointerEvent::Kind::Drag, to - pressedAt_);
}

void Input::release() {
    if (!std::exchange(held_, false)) return;
    released_ = true;
    send(std::exchange(dragTaker_, {}), PointerEvent::Kind::DragEnd);
    const Ref<Node> taker = std::exchange(pressTaker_, {});
    send(taker, PointerEvent::Kind::Up);
    // Checked after Up, whose handler may have destroyed the taker or changed what lies under the
    // pointer.
    if (const Node* under = hit(); taker && under && under->isInside(*taker)) send(taker, PointerEvent::Kind::Tap);
}

void Input::back() {
    const Node* node = covering();
    backPressed_ = node == nullptr;
    if (!node) return;
    // Copied because the callback may call cover() and so change covers_ while it runs.
    const Callback<> onBack =
        std::ranges::find(covers_, node, [](const Cover& each) { return each.node.get(); })->onBack;
    onBack();
}

Node* Input::hit() const {
    Node* node = Stage::hit(stage_.drawOrder(), pointer_);
    const Node* cover = covering();
    // A node outside the cover counts as no hit at all; nothing further down is tried.
    return node && (!cover || node->isInside(*cover)) ? node : nullptr;
}

Node* Input::offer(Node* node, const PointerEvent& event) {
    while (node && !node->onPointer(event)) node = node->parent();
    return node;
}

void Input::send(const Ref<Node>& node, PointerEvent::Kind kind, Vec2 delta) const {
    if (node) node->onPointer({kind, pointer_, delta});
}

}  // namespace quorbly

// A rectangle in the scene tree. Widgets derive from it, and components give it behaviour.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/lifetime.h"
#include "platform/engine/scene/layout.h"

namespace quorbly {

class Attributes;
class Component;
class Engine;
class Node;
struct Painter;
struct PointerEvent;

/// Where a component is being made. Component classes pass it on: `using Component::Component;`.
struct Placement {
    Node& node;
    const Attributes* attributes = nullptr;
};

class Node : public Tracked {
public:
    explicit Node(Engine& engine);
    virtual ~Node();

    [[nodiscard]] Engine& engine() const { return engine_; }
    [[nodiscard]] const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    // The tree. A parent owns its children.

    [[nodiscard]] Node* parent() const { return parent_; }
    /// A copy, so that the children may be moved or destroyed during a loop over it.
    [[nodiscard]] std::vector<Node*> children() const;
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Node& child(int index) const { return *children_.at(index); }
    [[nodiscard]] int siblingIndex() const;
    [[nodiscard]] bool isInside(const Node& ancestor) const;

    /// Makes a copy of the template at that path as the last child.
    Node& instantiate(std::string_view path);
    template <std::derived_from<Node> T = Node>
    T& addChild() {
        return static_cast<T&>(attach(std::make_unique<T>(engine_)));
    }
    /// Becomes the last child of `parent`.
    void setParent(Node& parent, bool keepWorldPosition = false);
    void setSiblingIndex(int index);
    /// Disables and destroys the subtree now. Its memory lasts to the end of the frame, so a handler may destroy its
    /// own node and run on.
    void destroy();
    void destroyChildren();

    /// This node or the first one below it that has the id; null when there is none.
    [[nodiscard]] Node* findNode(std::string_view id);
    /// The widget with that id, or the component of class T on the node with that id. Its absence is an error.
    template <class T = Node>
    T& get(std::string_view id) {
        Node* found = findNode(id);
        if (!found) fail("no node has the id '" + std::string{id} + "'");
        return found->as<T>();
    }
    /// This node as widget T, or its component of class T. Its absence is an error.
    template <class T>
    T& as() {
        T* found = tryAs<T>();
        if (!found) fail("'" + id_ + "' is not of the widget or component class that the code expects");
        return *found;
    }
    template <class T>
    T* tryAs() {
        if constexpr (std::derived_from<T, Node>) {
            return dynamic_cast<T*>(this);
        } else {
            for (const auto& component : components_) {
                if (auto* found = dynamic_cast<T*>(component.get())) return found;
            }
            return nullptr;
        }
    }
    /// Every widget or component of class T on this node and below it, in tree order.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        for (Node* node : subtree()) {
            if constexpr (std::derived_from<T, Node>) {
                if (auto* widget = dynamic_cast<T*>(node)) found.push_back(widget);
            } else {
                for (const auto& component : node->components_) {
                    if (auto* each = dynamic_cast<T*>(component.get())) found.push_back(each);
                }
            }
        }
        return found;
    }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto& component = static_cast<T&>(adopt(std::make_unique<T>(Placement{*this}, std::forward<Args>(args)...)));
        wake();
        return component;
    }

    // An inactive node is not drawn or hit, takes no room in a flow, and ends the routines below it.

    void setActive(bool active);
    [[nodiscard]] bool activeSelf() const { return active_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }

    // Layout. Whatever reads a size or a world position brings the layout up to date first.

    [[nodiscard]] const Box& box() const { return box_; }
    [[nodiscard]] const Flow& flow() const { return flow_; }
    Box& editBox();
    Flow& editFlow();
    void setSize(Vec2 size);
    void setWidth(float width);
    void setHeight(float height);
    [[nodiscard]] Vec2 size() const;

    // The transform, on top of the place that the layout gives. Tweens move these.

    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    [[nodiscard]] Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = Vec2{scale}; }
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Fades the node together with everything below it.
    [[nodiscard]] float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }

    /// Shakes and punches add to the transform through this, so that they can overlap other tweens without drift.
    struct Jolt {
        Vec2 position{0};
        Vec2 scale{0};
    };
    Jolt& jolt() { return jolt_; }

    /// The pivot (by default the centre) on the canvas.
    [[nodiscard]] Vec2 worldPosition() const;
    void setWorldPosition(Vec2 point);
    /// From the node's own space, whose origin is its top left corner, to the canvas.
    [[nodiscard]] Transform worldTransform() const;
    [[nodiscard]] Rect worldBounds() const { return worldTransform().bounds(size_); }

    // Drawing and hitting.

    /// Draws the subtree in that layer, above lower orders, wherever it stands in the tree.
    void setSorting(std::string_view layer, int order = 0);
    /// The same, staying in the layer of the parent.
    void setSortingOrder(int order) { order_ = order; }
    /// Empty for a node that sorts with its parent.
    [[nodiscard]] std::optional<int> sortingOrder() const { return order_; }
    void clearSorting();
    /// Whether the pointer stops at this node. Its events then travel up to the first node that takes them.
    void setHittable(bool hittable) { hittable_ = hittable; }
    /// While false, the pointer passes through the whole subtree.
    void setInteractive(bool interactive) { interactive_ = interactive; }

    /// Reports a mistake in the template that this node came from.
    [[noreturn]] void fail(const std::string& message) const;

protected:
    virtual void configure(const Attributes& attributes);
    /// Runs when the template has made the node's children.
    virtual void onBuilt() {}
    virtual void draw(const Painter& /*painter*/) {}
    /// Runs each frame, after `Stage::addTicker`, while the node is active.
    virtual void tick(float /*seconds*/) {}
    /// Answers whether the node takes the event.
    virtual bool onPointer(const PointerEvent& /*event*/) { return false; }
    /// The width (axis 0) or height of what the node itself draws.
    [[nodiscard]] virtual float ownLength(int /*axis*/) const { return 0; }
    [[nodiscard]] virtual Insets innerPadding() const { return flow_.padding; }
    [[nodiscard]] virtual Rect hitArea() const { return {{0, 0}, size_}; }

    void invalidateLayout();
    /// The size from the last layout pass, for use during layout and drawing.
    [[nodiscard]] Vec2 laidOutSize() const { return size_; }
    void setClips(bool clips) { clips_ = clips; }
    /// Moves the children when they are drawn, as the face of a pressed button does.
    void setChildShift(Vec2 shift) { childShift_ = shift; }

private:
    friend class Input;
    friend class Layout;
    friend class Stage;
    friend class TemplateBuilder;

    Node& attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    Component& adopt(std::unique_ptr<Component> component);
    /// Runs the creation and enable handlers that are due in the subtree.
    void wake();
    void refreshActive();
    void propagateActive(std::vector<Component*>& affected);
    std::vector<Node*> subtree();
    void configureBox(const Attributes& attributes);
    void configureFlow(const Attributes& attributes);
    [[nodiscard]] Transform localTransform() const;

    Engine& engine_;
    std::string id_;
    const std::string* source_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Box box_;
    Flow flow_;
    Vec2 corner_{0};
    Vec2 size_{0};
    Vec2 pivot_{0.5F};
    Vec2 position_{0};
    Vec2 scale_{1};
    Vec2 childShift_{0};
    Jolt jolt_;
    float rotation_ = 0;
    float alpha_ = 1;
    std::optional<int> layer_;
    std::optional<int> order_;

    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
    bool layoutDirty_ = true;
    bool hittable_ = false;
    bool interactive_ = true;
    bool clips_ = false;
};

}  // namespace quorbly

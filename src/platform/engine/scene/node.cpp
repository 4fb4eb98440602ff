/*
 * Keeps the tree of nodes, with their active state, layout flags and transforms. Ownership passes
 * through `attach` and `detach`, and a destroyed subtree goes to the stage, which holds its memory
 * for a while. A change of activity first settles the flags of the whole subtree and only then
 * lets components react. Edits to the layout just mark nodes dirty, and the public getters for
 * size and world position make the stage lay out before they read.
 */
#include "platform/engine/scene/node.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/templates/template_builder.h"

namespace quorbly {

Node::Node(Engine& engine) : engine_(engine) {}
Node::~Node() = default;

std::vector<Node*> Node::children() const {
    std::vector<Node*> copy;
    copy.reserve(children_.size());
    for (const auto& child : children_) copy.push_back(child.get());
    return copy;
}

// Parents come before their children. The list holds plain pointers, so it stays usable when nodes
// move, as long as they are not freed.
std::vector<Node*> Node::subtree() {
    std::vector<Node*> nodes;
    const auto visit = [&nodes](const auto& self, Node& node) -> void {
        nodes.push_back(&node);
        for (const auto& child : node.children_) self(self, *child);
    };
    visit(visit, *this);
    return nodes;
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

Node* Node::findNode(std::string_view id) {
    if (id_ == id) return this;
    for (const auto& child : children_) {
        if (Node* found = child->findNode(id)) return found;
    }
    return nullptr;
}

void Node::fail(const std::string& message) const {
    throw TemplateError(source_ ? *source_ : "a node made in code", message);
}

Node& Node::instantiate(std::string_view path) {
    return TemplateBuilder::build(engine_.templates().get(path), *this);
}

Node& Node::attach(std::unique_ptr<Node> child) {
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    // `invalidateLayout` marks this node and those above it but not the newcomer, which needs its
    // own mark to be arranged here.
    added.layoutDirty_ = true;
    invalidateLayout();
    // This reads the parent's state, so `parent_` must be set by now.
    added.refreshActive();
    return added;
}

// Needs a parent. `activeInHierarchy_` is left as it was, so a move between two active parents
// sets off no enable or disable handlers when `attach` refreshes it.
std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->invalidateLayout();
    return self;
}

void Node::setParent(Node& parent, bool keepWorldPosition) {
    if (!alive() || !parent.alive()) return;
    // Read before the move, while the old ancestors still determine the place.
    const Vec2 place = keepWorldPosition ? worldPosition() : Vec2{0};
    parent.attach(detach());
    if (keepWorldPosition) setWorldPosition(place);
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    Node& parent = *parent_;
    std::unique_ptr<Node> self = detach();
    parent_ = &parent;
    // The index counts without this node: moving A to 1 in A, B, C gives B, A, C. `parent_` is put
    // back by hand instead of through `attach`, since the activity cannot have changed.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.childCount()), std::move(self));
}

void Node::destroy() {
    // `dying_` also stops a handler that calls `destroy` on this node again while it is being
    // taken down.
    if (dying_ || !alive()) return;
    // Every disable handler runs while the whole subtree can still be found and read.
    dying_ = true;
    refreshActive();
    for (Node* node : subtree()) {
        for (const auto& component : node->components_) component->end();
        node->expire();
    }
    engine_.stage().bury(detach());
}

void Node::destroyChildren() {
    for (Node* child : children()) child->destroy();
}

Component& Node::adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.attributes_ = nullptr;
    return added;
}

// Three separate loops, so that the components of the subtree are all listed and created before
// the first is enabled. Those woken earlier pass through again, which `enlist` has to tolerate.
void Node::wake() {
    const std::vector<Component*> components = all<Component>();
    for (Component* component : components) engine_.stage().enlist(*component);
    for (Component* component : components) component->create();
    for (Component* component : components) component->refreshEnabled();
}

void Node::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    invalidateLayout();
    refreshActive();
}

void Node::refreshActive() {
    std::vector<Component*> affected;
    propagateActive(affected);
    // Handlers run after the flags are settled, so they see a consistent subtree and may change
    // the tree without disturbing the recursion.
    for (Component* component : affected) component->refreshEnabled();
}

void Node::propagateActive(std::vector<Component*>& affected) {
    const bool active = active_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged state ends the descent, because the nodes below depend on it and have nothing
    // to update.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->stopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->propagateActive(affected);
}

void Node::invalidateLayout() {
    // The marks must reach the root: `Layout::run` stops at a clean root, and `arrange` enters
    // only dirty children.
    for (Node* node = this; node; node = node->parent_) node->layoutDirty_ = true;
}

// The mark is made now, not when the reference is written to. A reference kept past the next
// layout would change the box unnoticed.
Box& Node::editBox() {
    invalidateLayout();
    return box_;
}

Flow& Node::editFlow() {
    invalidateLayout();
    return flow_;
}

void Node::setSize(Vec2 size) {
    setWidth(size.x);
    setHeight(size.y);
}

void Node::setWidth(float width) {
    editBox().sizing[0] = Sizing::Fixed;
    box_.size.x = width;
}

void Node::setHeight(float height) {
    editBox().sizing[1] = Sizing::Fixed;
    box_.size.y = height;
}

Vec2 Node::size() const {
    engine_.stage().layOut();
    return size_;
}

// Does no layout itself, so callers bring it up to date first. The jolt adds to the position but
// multiplies the scale: 2 with a jolt of 0.2 gives 2.4.
Transform Node::localTransform() const {
    const Vec2 pivot = pivot_ * size_;
    return Transform::place(corner_ + pivot + position_ + jolt_.position, pivot, scale_ * (Vec2{1} + jolt_.scale),
                            rotation_);
}

Transform Node::worldTransform() const {
    engine_.stage().layOut();
    Transform transform = localTransform();
    // Each ancestor is multiplied on the left, from the inside out. `childShift_` is not included;
    // `Stage::place` adds that one.
    for (const Node* above = parent_; above; above = above->parent_) transform = above->localTransform() * transform;
    return transform;
}

Vec2 Node::worldPosition() const {
    const Transform transform = worldTransform();
    return transform(pivot_ * size_);
}

void Node::setWorldPosition(Vec2 point) {
    if (!parent_) return;
    const Vec2 inParent = parent_->worldTransform().inverse()(point);
    // With the point at 300 in the parent, a corner at 100 and a pivot 50 into the node, the
    // position becomes 150. The call above has refreshed the layout, so corner and size are
    // current. A running jolt stays on top.
    position_ = inParent - corner_ - pivot_ * size_;
}

void Node::setSorting(std::string_view layer, int order) {
    layer_ = engine_.templates().layer(layer);
    if (*layer_ < 0) fail(fmt::format("no sorting layer '{}'", layer));
    order_ = order;
}

void Node::clearSorting() {
    layer_.reset();
    order_.reset();
}

}  // namespace quorbly

/*
 * Runs the scene from frame to frame. `update` starts and updates components and then ticks
 * widgets, while `endFrame` changes scenes, starts what is new and frees what was destroyed. For
 * drawing and hit testing, the tree is flattened into a list from back to front that carries the
 * inherited transform, alpha, clip and sorting. `components_` holds plain pointers, so entries of
 * dead nodes have to leave it before the graveyard is cleared.
 */
#include "platform/engine/scene/stage.h"

#include <algorithm>
#include <ranges>

#include "platform/engine/draw/draw_list.h"
#include "platform/engine/scene/component.h"

namespace quorbly {

Stage::Stage(Engine& engine) : root_(engine), sceneRoot_(&root_.addChild()), keptRoot_(&root_.addChild()) {
    setWindowSize(kDesignSize);
}

Stage::~Stage() = default;

void Stage::loadScene(int buildIndex) {
    // Only noted here, and carried out in `endFrame`. A later call in the same frame replaces the
    // earlier one, and an index out of range is ignored.
    if (buildIndex >= 0 && buildIndex < std::ssize(sceneNames_)) pendingScene_ = buildIndex;
}

void Stage::setWindowSize(Vec2 pixels) {
    const Vec2 pixelsPerUnit = pixels / kDesignSize;
    // The smaller scale lets the whole design fit. Were the design 100 by 200, a window of 300 by
    // 400 would have scales 3 and 2, a size of 150 by 200 and a side of 25. The root keeps the
    // design's width, so the view then runs from -25 to 125.
    const Vec2 size = pixels / std::min(pixelsPerUnit.x, pixelsPerUnit.y);
    const float side = (size.x - kDesignSize.x) / 2;
    const Rect view{{-side, 0}, {kDesignSize.x + side, size.y}};
    if (std::exchange(view_, view) == view) return;
    root_.size_ = {kDesignSize.x, size.y};
    // All nodes are marked, because a `bleed` child depends on the window even when its parent
    // keeps its size.
    for (Node* node : root_.subtree()) node->layoutDirty_ = true;
}

Component* Stage::find(std::type_index type, bool (*matches)(Component*)) {
    Found& found = found_[type];
    if (found.lifeline.alive()) return found.component;
    // A miss is remembered until another component is made. The counter only grows, whereas the
    // length of `components_` also shrinks in `endFrame`.
    if (!found.component && found.searchedAt == componentsMade_) return nullptr;
    const auto match =
        std::ranges::find_if(components_, [&](Component* each) { return each->alive() && matches(each); });
    found = match == components_.end() ? Found{.searchedAt = componentsMade_} : Found{*match, (*match)->lifeline()};
    return found.component;
}

void Stage::enlist(Component& component) {
    // `Node::wake` passes over whole subtrees repeatedly, and a second entry would run the
    // handlers twice.
    if (std::exchange(component.enlisted_, true)) return;
    components_.push_back(&component);
    ++componentsMade_;
}

// A handler may add components, so the loop goes by index, and visits those too.
void Stage::forEachRunning(const auto& visit) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->running_) visit(*components_[i]);
    }
}

void Stage::startComponents() {
    forEachRunning([](Component& component) {
        if (!std::exchange(component.started_, true)) component.onStart();
    });
}

void Stage::update(float seconds) {
    startComponents();
    forEachRunning([](Component& component) {
        // A component added during this loop is visited too, but has not started yet, so its
        // updates begin after `endFrame` has started it.
        if (component.started_) component.onUpdate();
    });
    std::erase_if(tickers_, [](const Ref<Node>& widget) { return !widget; });
    for (std::size_t i = 0; i < tickers_.size(); ++i) {
        if (Node* widget = tickers_[i].get(); widget && widget->activeInHierarchy()) widget->tick(seconds);
    }
}

void Stage::endFrame() {
    // The request is cleared first, so a `loadScene` call made during the loading is kept for the
    // next `endFrame`.
    if (const std::optional<int> index = std::exchange(pendingScene_, std::nullopt)) {
        sceneRoot_->destroyChildren();
        scene_ = {*index, sceneNames_[*index]};
        sceneLoading(scene_);
        sceneRoot_->instantiate("Scenes/" + scene_.name);
        sceneLoaded(scene_);
    }
    // What this frame has made is started before it is first drawn.
    startComponents();
    if (graveyard_.empty()) return;
    // The test reads the node of each component, so it must run while the graveyard still holds
    // that memory.
    std::erase_if(components_, [](const Component* component) { return !component->node().alive(); });
    graveyard_.clear();
}

void Stage::notifyFocus(bool focused) {
    forEachRunning([focused](Component& component) { component.onFocus(focused); });
}

void Stage::notifyPause(bool paused) {
    forEachRunning([paused](Component& component) { component.onPause(paused); });
}

void Stage::quit() {
    // Running components hear of the quit before anything is destroyed.
    forEachRunning([](Component& component) { component.onQuit(); });
    sceneRoot_->destroyChildren();
    // The oldest are the services that the younger ones still use as they end.
    const std::vector<Node*> kept = keptRoot_->children();
    std::for_each(kept.rbegin(), kept.rend(), [](Node* node) { node->destroy(); });
}

// `placed` is a copy, so what a node changes reaches its own children but not its siblings.
void Stage::place(Node& node, PlacedNode placed, std::vector<PlacedNode>& order) {
    placed.node = &node;
    placed.transform = placed.transform * node.localTransform();
    // A scale of 0, for example, drops the whole subtree. `hit` relies on this, since it inverts
    // the transforms in the list.
    if (!placed.transform.invertible()) return;
    placed.alpha *= node.alpha_;
    placed.layer = node.layer_.value_or(placed.layer);
    placed.order = node.order_.value_or(placed.order);
    placed.interactive = placed.interactive && node.interactive_;
    // Added before the clip and the shift below, which therefore affect the children and not the
    // node itself.
    order.push_back(placed);

    if (node.clips_) placed.clip = placed.clip.intersection(placed.transform.bounds(node.size_));
    placed.transform = placed.transform.shifted(node.childShift_);
    for (const auto& child : node.children_) {
        if (child->active_) place(*child, placed, order);
    }
}

std::vector<PlacedNode> Stage::drawOrder() {
    layOut();
    std::vector<PlacedNode> order;
    place(root_, {.clip = view_, .alpha = 1, .interactive = true}, order);
    const auto depth = [](const PlacedNode& placed) { return std::pair{placed.layer, placed.order}; };
    // The sort must be stable, so that nodes of equal layer and order keep their tree order, later
    // ones in front.
    if (!std::ranges::is_sorted(order, {}, depth)) std::ranges::stable_sort(order, {}, depth);
    return order;
}

// Searches from the back of the list, where the frontmost node stands. Alpha is not consulted, so
// a fully faded node can still be hit.
Node* Stage::hit(const std::vector<PlacedNode>& order, Vec2 point) {
    const auto front = std::find_if(order.rbegin(), order.rend(), [point](const PlacedNode& placed) {
        return placed.node->hittable_ && placed.interactive && placed.clip.contains(point) &&
               placed.node->hitArea().contains(placed.transform.inverse()(point));
    });
    return front == order.rend() ? nullptr : front->node;
}

void Stage::paint(DrawList& list) {
    list.view = view_;
    list.commands.clear();
    for (const PlacedNode& placed : drawOrder()) {
        // Tested only where an ancestor has narrowed the clip to something other than the view.
        const bool scrolledAway =
            placed.clip != view_ && placed.clip.intersection(placed.transform.bounds(placed.node->size_)).empty();
        if (placed.alpha > 0 && !scrolledAway) placed.node->draw({list, placed.transform, placed.alpha, placed.clip});
    }
}

}  // namespace quorbly

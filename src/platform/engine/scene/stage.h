// The scene tree as a whole: the current scene, what is kept across scene loads, and every living component.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/event.h"
#include "platform/engine/scene/node.h"

namespace quorbly {

struct DrawList;

struct Scene {
    int buildIndex = -1;
    std::string name;
};

/// An active node as it stands on the canvas.
struct PlacedNode {
    Node* node;
    Transform transform;
    Rect clip;
    float alpha;
    int layer;
    int order;
    bool interactive;
};

class Stage {
public:
    explicit Stage(Engine& engine);
    ~Stage();

    /// Scene i is the template "Scenes/" + `names[i]`.
    void setScenes(std::vector<std::string> names) { sceneNames_ = std::move(names); }
    /// Replaces the current scene at the end of the frame.
    void loadScene(int buildIndex);
    [[nodiscard]] const Scene& activeScene() const { return scene_; }
    /// Raised when the old scene has gone, before the new one is made.
    Event<const Scene&> sceneLoading;
    /// Raised after the new scene's creation and enable handlers, before its start handlers.
    Event<const Scene&> sceneLoaded;

    /// What stands under this node ends with the scene.
    [[nodiscard]] Node& sceneRoot() const { return *sceneRoot_; }
    /// What stands under this node is kept across scene loads, and drawn after the scene.
    [[nodiscard]] Node& keptRoot() const { return *keptRoot_; }

    template <class T>
    T* find() {
        return static_cast<T*>(find(typeid(T), [](Component* each) { return dynamic_cast<T*>(each) != nullptr; }));
    }
    template <class T>
    T& instance() {
        T* found = find<T>();
        return found ? *found : keptRoot().addChild().addComponent<T>();
    }

    void setWindowSize(Vec2 pixels);
    /// The part of the canvas that the window shows.
    [[nodiscard]] const Rect& view() const { return view_; }
    void layOut() { Layout::run(root_); }
    /// The active nodes, back to front.
    [[nodiscard]] std::vector<PlacedNode> drawOrder();
    /// The frontmost hittable node of a draw order at that point.
    static Node* hit(const std::vector<PlacedNode>& order, Vec2 point);

    void addTicker(Node& widget) { tickers_.emplace_back(widget); }

private:
    friend class Engine;
    friend class Node;

    struct Found {
        Component* component = nullptr;
        Lifeline lifeline;
        std::uint64_t searchedAt = 0;
    };

    Component* find(std::type_index type, bool (*matches)(Component*));
    void enlist(Component& component);
    void bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
    static void place(Node& node, PlacedNode placed, std::vector<PlacedNode>& order);
    void forEachRunning(const auto& visit);

    void startComponents();
    void update(float seconds);
    void endFrame();
    void paint(DrawList& list);
    void notifyFocus(bool focused);
    void notifyPause(bool paused);
    void quit();

    Node root_;
    Node* sceneRoot_;
    Node* keptRoot_;
    Rect view_;
    std::vector<std::string> sceneNames_;
    Scene scene_;
    std::optional<int> pendingScene_;

    std::vector<Component*> components_;
    std::uint64_t componentsMade_ = 0;
    std::unordered_map<std::type_index, Found> found_;
    std::vector<Ref<Node>> tickers_;
    std::vector<std::unique_ptr<Node>> graveyard_;
};

}  // namespace quorbly

// Lines a node's children up at equal steps, and closes the gaps when some of them go.
#pragma once

#include <vector>

#include "platform/engine/scene/component.h"

namespace quorbly {

class ListView : public Tracked {
public:
    enum class Type { Horizontal, Vertical };

    explicit ListView(Component& owner) : owner_(owner) {}

    ListView& SetType(Type type);
    /// Leaves half an item of room at each end.
    ListView& SetSnapScroll(bool margin);
    ListView& SetRoot(Node& root);
    ListView& SetItemSize(float size);
    void Build();

    void DisappearItems(const std::vector<int>& indexes);
    void DisappearItemsAfterTime(float delay, std::vector<int> indexes);

private:
    Ref<Component> owner_;
    Ref<Node> root_;
    std::vector<Ref<Node>> items_;
    Type type_ = Type::Horizontal;
    float itemSize_ = 0;
    bool margin_ = false;
};

}  // namespace quorbly

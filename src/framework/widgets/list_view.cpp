/*
 * The setters only store their values and return the list for chaining; Build then does the layout
 * in one pass. Hiding items runs Build again, which closes the gaps.
 */
#include "framework/widgets/list_view.h"

namespace quorbly {

ListView& ListView::SetType(Type type) {
    type_ = type;
    return *this;
}

ListView& ListView::SetSnapScroll(bool margin) {
    margin_ = margin;
    return *this;
}

ListView& ListView::SetRoot(Node& root) {
    const std::vector<Node*> children = root.children();
    root_ = root;
    // The children are listed once, here. Nodes added to the root later are not laid out until
    // SetRoot is called again.
    items_.assign(children.begin(), children.end());
    return *this;
}

ListView& ListView::SetItemSize(float size) {
    itemSize_ = size;
    return *this;
}

void ListView::Build() {
    if (!root_) return;
    const int axis = type_ == Type::Horizontal ? 0 : 1;
    const float margin = margin_ ? itemSize_ / 2 : 0;
    float end = margin;
    for (const Ref<Node>& item : items_) {
        if (!item || !item->activeSelf()) continue;
        // Centres the item in its step: an item of 80 in a step of 100 starts 10 in. A larger item
        // sticks out equally on both sides.
        const float slack = itemSize_ - item->size()[axis];
        item->editBox().anchor[axis] = 0;
        item->editBox().offset[axis] = end + slack / 2;
        end += itemSize_;
    }
    root_->editBox().sizing[axis] = Sizing::Fixed;
    // Three active items of 100 with margins give 50 + 300 + 50 = 400.
    root_->editBox().size[axis] = end + margin;
}

void ListView::DisappearItems(const std::vector<int>& indexes) {
    for (const int index : indexes) {
        // Indexes count the children as SetRoot found them, so they do not shift when earlier
        // items are hidden.
        if (index >= 0 && index < std::ssize(items_) && items_[index]) items_[index]->setActive(false);
    }
    Build();
}

void ListView::DisappearItemsAfterTime(float delay, std::vector<int> indexes) {
    if (owner_)
        owner_->after(delay, Callback<>{*this, [this, indexes = std::move(indexes)] { DisappearItems(indexes); }});
}

}  // namespace quorbly

// What the readers of the content files share.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "state/game_component.h"

namespace quorbly {

/// Reach a reader with `instance<T>()`. It parses its file as it is made, so its accessors work at once, and announces
/// that when it starts, so whoever made it can still subscribe. Without data it never announces, and its accessors
/// answer as for an empty file.
class ContentReader : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Runs the action now if the parse was announced already, and else when it is.
    void whenParsed(const Tracked& owner, std::function<void()> action);

protected:
    void announce();
    [[nodiscard]] bool announced() const { return announced_; }

    /// The item nearest to that index; a blank one when there is none.
    template <class T>
    static const T& nearest(const std::vector<T>& list, int index) {
        static const T kBlank{};
        return list.empty() ? kBlank : list[std::clamp(index, 0, count(list) - 1)];
    }
    static int count(const auto& list) { return static_cast<int>(list.size()); }

    Event<> parsed_;

private:
    bool announced_ = false;
};

}  // namespace quorbly

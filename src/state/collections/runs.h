// Cutting a list into runs, and repeating an action.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace quorbly {

void Times(int count, auto&& action) {
    for (int done = 0; done < count; ++done) action();
}

namespace CUtils {

/// The longest runs of neighbours for which `take` holds.
template <class T>
std::vector<std::vector<T>> GetArrList(const std::vector<T>& list, auto take) {
    std::vector<std::vector<T>> runs;
    bool inRun = false;
    for (const T& item : list) {
        const bool wasInRun = std::exchange(inRun, take(item));
        if (inRun && !wasInRun) runs.emplace_back();
        if (inRun) runs.back().push_back(item);
    }
    return runs;
}

/// The runs between the separators.
template <class T>
std::vector<std::vector<T>> Split(const std::vector<T>& list, auto isSeparator) {
    return GetArrList(list, std::not_fn(std::move(isSeparator)));
}

template <class T>
void Swap(T& first, T& second) {
    std::swap(first, second);
}

template <class T>
std::vector<T> ToList(T item) {
    return {std::move(item)};
}

}  // namespace CUtils
}  // namespace quorbly

#pragma once

#include <functional>
#include <set>
#include <vector>

namespace TandrilSDK::ListExtensions {

/// The first item met for each key, in their order.
template <class T, class KeySelector>
std::vector<T> DistinctBy(const std::vector<T>& items, KeySelector keySelector) {
    std::set<std::remove_cvref_t<std::invoke_result_t<KeySelector, const T&>>> keys;
    std::vector<T> distinct;
    for (const T& item : items) {
        if (keys.insert(std::invoke(keySelector, item)).second) {
            distinct.push_back(item);
        }
    }
    return distinct;
}

} // namespace TandrilSDK::ListExtensions

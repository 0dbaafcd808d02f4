#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"

/// Random picks draw from the game's shared generator, and throw `std::out_of_range` when there is nothing to pick.
namespace VeskStudio::ListExtensions {
namespace Internal {

inline void RequireElements(const auto& list, const char* message) {
    if (std::empty(list)) {
        throw std::out_of_range(message);
    }
}

inline int RandomIndex(const auto& list, int first = 0) {
    return Engine::Random::Shared().Range(first, static_cast<int>(list.size()));
}

inline constexpr const char* kNothingToPick = "Cannot get a random element from an empty list";

template <class Range, class Evaluate, class IsBetter>
auto BestElement(const Range& range, Evaluate evaluate, IsBetter isBetter) {
    RequireElements(range, "Cannot pick the best element of an empty list");
    auto best = std::begin(range);
    auto bestKey = std::invoke(evaluate, *best);
    for (auto at = std::next(best); at != std::end(range); ++at) {
        if (auto key = std::invoke(evaluate, *at); isBetter(key, bestKey)) {
            best = at;
            bestKey = std::move(key);
        }
    }
    return *best;
}

} // namespace Internal

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = 0; i + 1 < std::ssize(list); ++i) {
        std::iter_swap(list.begin() + i, list.begin() + Internal::RandomIndex(list, i));
    }
}

template <class T>
T RemoveRandomElement(std::vector<T>& list) {
    Internal::RequireElements(list, "Cannot remove a random element from an empty list");
    const auto chosen = list.begin() + Internal::RandomIndex(list);
    T element = std::move(*chosen);
    list.erase(chosen);
    return element;
}

/// The elements that are not excluded, in their order, duplicates kept.
template <class T>
std::vector<T> CollectAllowedElements(std::vector<T> list, const std::vector<T>& excludedElements) {
    Internal::RequireElements(list, "Cannot collect from an empty list");
    for (const T& excluded : excludedElements) {
        std::erase(list, excluded);
    }
    return list;
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    Internal::RequireElements(list, Internal::kNothingToPick);
    return list[Internal::RandomIndex(list)];
}

/// `RandomElement(levels, {current})`
template <class T>
T RandomElement(const std::vector<T>& list, const std::vector<T>& excludedElements) {
    Internal::RequireElements(list, Internal::kNothingToPick);
    return RandomElement(CollectAllowedElements(list, excludedElements));
}

/// Both evaluate each element once; among equal keys the earliest wins. An empty range throws.
template <class Range, class Evaluate>
auto MinElement(const Range& en, Evaluate evaluate) {
    return Internal::BestElement(en, evaluate, std::less());
}

template <class Range, class Evaluate>
auto MaxElement(const Range& en, Evaluate evaluate) {
    return Internal::BestElement(en, evaluate, std::greater());
}

/// A list in consecutive chunks, each cut when a loop reaches it, from the list as it is then.
template <class T>
struct Chunks {
    struct Iterator {
        const Chunks* chunks;
        std::size_t first = 0;

        std::vector<T> operator*() const {
            const auto& list = chunks->list;
            return {list.begin() + first, list.begin() + std::min(first + chunks->size, list.size())};
        }
        void operator++() { first += chunks->size; }
        bool operator==(std::default_sentinel_t) const { return first >= chunks->list.size(); }
    };

    Iterator begin() const { return {this}; }
    std::default_sentinel_t end() const { return {}; }

    const std::vector<T>& list;
    std::size_t size;
};

/// Chunks of at most `size` elements. The list must outlive them. A size below 1 throws.
template <class T>
Chunks<T> Split(const std::vector<T>& list, int size) {
    if (size < 1) {
        throw std::invalid_argument("A chunk holds at least one element");
    }
    return {list, static_cast<std::size_t>(size)};
}
template <class T>
void Split(std::vector<T>&& list, int size) = delete;

template <class Range, class Action>
void ForEach(Range&& ie, Action action) {
    std::ranges::for_each(ie, action);
}

/// Grows a table to `newCoNum` rows of `newRoNum` elements, each old one in its place. Shrinking it throws.
template <class T>
void ResizeArray(std::vector<std::vector<T>>& original, std::size_t newCoNum, std::size_t newRoNum) {
    if (newCoNum < original.size() || (!original.empty() && newRoNum < original.front().size())) {
        throw std::invalid_argument("An array can only grow");
    }
    original.resize(newCoNum);
    for (std::vector<T>& row : original) {
        row.resize(newRoNum);
    }
}

template <class Range>
bool IsNullOrEmpty(const Range* list) {
    return !list || std::empty(*list);
}

template <class... Args>
int GetActionCount(const Engine::Signal<Args...>& action) {
    return static_cast<int>(action.ListenerCount());
}

} // namespace VeskStudio::ListExtensions

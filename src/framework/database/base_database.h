#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/device.h"

namespace VeskStudio {

/// A settings asset that is a sorted list without repeats. Texts are in the order of the user's locale.
template <class T>
class BaseDatabase {
public:
    std::vector<T>& Items() { return _items; }
    const std::vector<T>& Items() const { return _items; }

    /// Sorts the caller's list where it stands and makes it the asset's list.
    void SetItems(std::vector<T>& contentOfItems) {
        Sort(contentOfItems);
        _items = contentOfItems;
    }
    /// The same for a list that is handed over: it is taken as it is, without a copy.
    void SetItems(std::vector<T>&& contentOfItems) {
        _items = std::move(contentOfItems);
        Sort(_items);
    }

    /// False, with nothing changed, when the item is there already.
    bool Insert(const T& item) {
        if (Exists(item)) {
            return false;
        }
        _items.push_back(item);
        Sort(_items);
        return true;
    }

    /// The same for a value of unknown type. `item` becomes that value, or an empty `T` when it is no `T`.
    bool Insert(const std::any& obj, T& item) {
        const T* typed = std::any_cast<T>(&obj);
        item = typed ? *typed : T{};
        return typed && Insert(item);
    }

    /// `term` is a `T`, or anything that compares with one, such as a text.
    bool Exists(const auto& term) const {
        return std::ranges::any_of(_items, [&](const T& each) { return each == term; });
    }

    static void Describe(auto& type) { type.Field("items", &BaseDatabase::_items); }

private:
    static void Sort(std::vector<T>& list) {
        if constexpr (std::same_as<T, std::string>) {
            std::ranges::sort(list, Engine::CurrentDeviceFacts().collation);
        } else {
            std::ranges::sort(list);
        }
    }

    std::vector<T> _items;
};

using IdDatabase = BaseDatabase<std::string>;

} // namespace VeskStudio

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// Keeps items that are no longer needed and hands them out again, the last returned first.
/// `T` is a handle that is cheap to copy and can be compared, usually a `Ref`.
template <class T>
class Pool {
public:
    struct Settings {
        /// Makes an item when none is waiting. The only callback that must be set.
        std::function<T()> create = {};
        /// Readies an item, new or used, just before it is handed out.
        std::function<void(const T&)> onTake = {};
        /// Puts a returned item to rest, also one that is then destroyed.
        std::function<void(const T&)> onReturn = {};
        /// Disposes of an item that the pool does not keep.
        std::function<void(const T&)> onDestroy = {};
        /// Whether returning an item that is already waiting throws `std::logic_error`.
        bool refuseDuplicates = true;
        /// How many waiting items there is room for at first.
        std::size_t initialCapacity = 10;
        /// How many waiting items are kept at most. It does not limit how many are out.
        std::size_t maxSize = 10000;
    };

    explicit Pool(Settings settings) : _settings(std::move(settings)) {
        if (!_settings.create) {
            throw std::invalid_argument("A pool needs a way to create its items");
        }
        _waiting.reserve(_settings.initialCapacity);
    }

    T Take() {
        DropVanished();
        T item = _waiting.empty() ? _settings.create() : PopWaiting();
        Notify(_settings.onTake, item);
        return item;
    }

    void Return(T item) {
        if (_settings.refuseDuplicates && std::ranges::find(_waiting, item) != _waiting.end()) {
            throw std::logic_error("The item has already been returned to its pool");
        }
        Notify(_settings.onReturn, item);
        if (_waiting.size() < _settings.maxSize) {
            _waiting.push_back(std::move(item));
        } else {
            Notify(_settings.onDestroy, item);
        }
    }

    std::size_t WaitingCount() const { return _waiting.size(); }

private:
    static void Notify(const std::function<void(const T&)>& callback, const T& item) {
        if (callback) {
            callback(item);
        }
    }

    T PopWaiting() {
        T item = std::move(_waiting.back());
        _waiting.pop_back();
        return item;
    }

    /// An object may be destroyed while it waits, with its parent or its scene; its handle then reads as empty.
    void DropVanished() {
        if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) {
            while (!_waiting.empty() && !static_cast<bool>(_waiting.back())) {
                _waiting.pop_back();
            }
        }
    }

    Settings _settings;
    std::vector<T> _waiting;
};

} // namespace Engine

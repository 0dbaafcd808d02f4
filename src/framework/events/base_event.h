#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// The payload of a channel that has none.
struct Void {};

/// Hears a channel. Implemented by components.
template <class T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(const T& item) = 0;
};

/// An event channel: it lets objects of different scenes signal each other without knowing each other.
/// Builders take one with `Named` and bind it with the functions of "event_listener.h".
template <class T>
class BaseEvent final : public Entity {
public:
    using Listener = Ref<IGameEventListener<T>>;

    /// The app's one channel of this payload and name, made on first use.
    static Ref<BaseEvent> Named(const std::string& name) { return App::Current().Get<Channels>().byName[name]; }

    /// Calls the listeners, the newest first. They may add and remove listeners: each one that was registered when
    /// the raise began and still is when its turn comes is called once.
    void Raise(T item) const {
        for (const Listener& listener : std::vector(_eventListeners.rbegin(), _eventListeners.rend())) {
            if (listener && IsRegistered(listener)) {
                listener->OnEventRaised(item);
            }
        }
    }

    void Raise() const
        requires std::same_as<T, Void>
    {
        Raise(Void{});
    }

    /// Does nothing for a listener that is already registered.
    void AddListener(const Listener& listener) {
        RemoveListener(nullptr); // Those that were destroyed without leaving.
        if (!IsRegistered(listener)) {
            _eventListeners.push_back(listener);
        }
    }

    void RemoveListener(const Listener& listener) { std::erase(_eventListeners, listener); }

private:
    struct Channels {
        std::map<std::string, BaseEvent> byName;
    };

    bool IsRegistered(const Listener& listener) const {
        return std::ranges::find(_eventListeners, listener) != _eventListeners.end();
    }

    std::vector<Listener> _eventListeners;
};

using VoidEvent = BaseEvent<Void>;
using IntEvent = BaseEvent<int>;
using FloatEvent = BaseEvent<float>;
/// Carries any value; a handler tests for the type it expects with `std::any_cast<T>(&item)`.
using ObjectEvent = BaseEvent<std::any>;
using SceneEvent = BaseEvent<Ref<Scene>>;

} // namespace VeskStudio

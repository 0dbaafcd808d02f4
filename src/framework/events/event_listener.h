#pragma once

#include "framework/events/base_event.h" // IWYU pragma: export

namespace VeskStudio {

/// Passes the raises of a channel on to its response, for as long as it is enabled.
template <class T>
class BaseEventListener final : public Component, public IGameEventListener<T> {
public:
    /// Event to register with.
    Ref<BaseEvent<T>> gameEvent;
    /// Response to invoke when Event is raised.
    Signal<T> eventResponse;

    explicit BaseEventListener(Ref<BaseEvent<T>> channel = {}) : gameEvent(channel) {}

    void OnEventRaised(const T& item) override { eventResponse.Raise(item); }

private:
    void OnEnable() override {
        if (gameEvent) {
            gameEvent->AddListener(this);
        }
    }

    void OnDisable() override {
        if (gameEvent) {
            gameEvent->RemoveListener(this);
        }
    }
};

using VoidResponse = Signal<Void>;
using IntResponse = Signal<int>;
using FloatResponse = Signal<float>;
using ObjectResponse = Signal<std::any>;
using SceneResponse = Signal<Ref<Scene>>;

using VoidEventListener = BaseEventListener<Void>;
using IntEventListener = BaseEventListener<int>;
using FloatEventListener = BaseEventListener<float>;
using ObjectEventListener = BaseEventListener<std::any>;
using SceneEventListener = BaseEventListener<Ref<Scene>>;

/// Puts a listener of `channel` on `host` and returns its response, which is raised while `host` is active:
///
///     Listen(root, onLevelUp).Connect(zone, &Zone::OnPlayerLevelUp);
template <class T>
Signal<T>& Listen(Object& host, Ref<BaseEvent<T>> channel) {
    return host.AddComponent<BaseEventListener<T>>(channel)->eventResponse;
}

/// The same with the listener on the target's own object. The method takes the payload, or nothing.
///
///     Bind(events.onLevelLoad, menu, &MenuManager::OnLevelLoad);
template <class T, class Target, class Method>
void Bind(Ref<BaseEvent<T>> channel, const Target& target, Method method) {
    Listen(target->GetObject(), channel).Connect(target, method);
}

} // namespace VeskStudio

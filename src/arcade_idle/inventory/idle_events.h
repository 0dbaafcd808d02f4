#pragma once

#include <any>
#include <functional>

#include "arcade_idle/items/idle_item.h"
#include "framework/events/base_event.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The news of the inventory. Every channel is optional.
class IdleEvents : public Component {
public:
    Signal<Ref<Currency>> onCurrencyChanged;
    /// Carries the `Ref<Currency>`, after `onCurrencyChanged`.
    Ref<ObjectEvent> onCurrencyChange;
    /// These carry a `Ref<Building>`.
    Ref<ObjectEvent> onBuildingLevelUpgrade;
    Ref<ObjectEvent> onBuildingUnlock;
    /// These carry a `Ref<CharacterItem>`.
    Ref<ObjectEvent> onCharacterBuy;
    Ref<ObjectEvent> onCharacterLevelUpgrade;
    /// The saved game has been loaded.
    Signal<> onInventoryReady;

    virtual void InvokeInventoryReady() { Invoke(onInventoryReady); }

    /// Each does nothing when there is nobody to call.
    static void Invoke(const Signal<>& signal) { signal.Raise(); }
    static void Invoke(const Signal<std::any>& signal, const std::any& item) { signal.Raise(item); }
    static void Invoke(const std::function<void()>& callback) {
        if (callback) {
            callback();
        }
    }
    static void Invoke(Ref<ObjectEvent> channel, const std::any& item) {
        if (channel) {
            channel->Raise(item);
        }
    }
};

} // namespace VeskStudio::ArcadeIdleSystem

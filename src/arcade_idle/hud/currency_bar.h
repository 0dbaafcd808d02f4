#pragma once

#include <any>

#include "arcade_idle/items/idle_item.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/events/base_event.h"

namespace VeskStudio::ArcadeIdleSystem {

class CurrencyFloater;

/// Shows the total of one currency, and punches its icon at each change. It hears the inventory's channel by itself.
class CurrencyBar final : public Component, public IGameEventListener<std::any> {
public:
    Ref<Currency> currency;
    Ref<Label> text;
    Ref<Image> icon;
    /// For those who know the bar and look for its floater.
    Ref<CurrencyFloater> currencyFloater;

    void UpdateCurrencyAmount(int amount);
    /// Swells or shrinks the icon for a moment, unless it is at it already.
    void AnimatePunch(bool up);

    void OnEventRaised(const std::any& item) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowTotal();

    Ref<ObjectEvent> _channel;
    Tween _punch;
    bool _wasStarted = false;
};

} // namespace VeskStudio::ArcadeIdleSystem

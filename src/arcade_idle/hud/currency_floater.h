#pragma once

#include <vector>

#include "arcade_idle/hud/currency_bar.h"
#include "arcade_idle/hud/ui_spline_movement.h"

namespace VeskStudio::ArcadeIdleSystem {

/// How one currency flies to its bar.
struct CurrencyFloaterGroup {
    Ref<Currency> currency;
    Template<UISplineMovement> splineMovementTemplate;
    Ref<CurrencyBar> currencyBar;
    /// Seconds of real time over which the icons set off.
    float totalDuration = 0;
};

/// Lets earnings fly to their bar as a stream of icons, and credits each icon's share when it arrives.
class CurrencyFloater final : public Component {
public:
    static constexpr int kMostIcons = 20;

    /// At most one for a currency.
    std::vector<CurrencyFloaterGroup> currencyGroup;

    /// `startPosition` is on the screen. Throws for a currency without a group.
    void EarnCurrency(Ref<Currency> currency, Vec3 startPosition, int earnValue);
    static void OnMoveComplete(int amount, Ref<Currency> currency);

private:
    void OnCreate() override;

    const CurrencyFloaterGroup& GroupOf(Ref<Currency> currency) const;
    static Routine EarnCurrencies(CurrencyFloaterGroup group, Vec3 startPosition, int earnValue, int howMany);
};

} // namespace VeskStudio::ArcadeIdleSystem

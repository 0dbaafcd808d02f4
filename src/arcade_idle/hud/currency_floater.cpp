/*
 * Turns one earning into a series of icons and pays it out piece by piece. `EarnCurrency` finds
 * the currency's group and starts a routine, which splits the amount, launches an icon for each
 * share and waits between launches. Each icon calls back into `OnMoveComplete`, and only there
 * does the inventory total grow, so the total lags behind the call until the last icon lands.
 */
#include "arcade_idle/hud/currency_floater.h"

#include <stdexcept>

#include "arcade_idle/inventory/idle_inventory.h"
#include "game_shell/ui/menu_manager.h"

namespace VeskStudio::ArcadeIdleSystem {

void CurrencyFloater::OnCreate() {
    Game::MenuManager::Instance();
    for (const CurrencyFloaterGroup& group : currencyGroup) {
        // `GroupOf` returns the first match, so a second group for the same currency gets back an
        // address other than its own.
        if (&GroupOf(group.currency) != &group) {
            throw std::invalid_argument(fmt::format("The currency \"{}\" has two groups", group.currency->id));
        }
    }
}

const CurrencyFloaterGroup& CurrencyFloater::GroupOf(Ref<Currency> currency) const {
    const auto found = std::ranges::find(currencyGroup, currency, &CurrencyFloaterGroup::currency);
    if (found == currencyGroup.end()) {
        throw std::out_of_range(fmt::format("The currency \"{}\" has no group", currency->id));
    }
    return *found;
}

void CurrencyFloater::EarnCurrency(Ref<Currency> currency, Vec3 startPosition, int earnValue) {
    // Not the component's own routine, which would end, with the rest unpaid, when a panel hides the floater.
    Engine::StartRoutine(this,
                         EarnCurrencies(GroupOf(currency), startPosition, earnValue, std::min(earnValue, kMostIcons)));
}

// The group is taken by value because the routine runs on after `EarnCurrency` has returned. With
// an `earnValue` of 0 or less, `howMany` is not positive either: the loop never runs, nothing is
// divided and nothing is credited.
Routine CurrencyFloater::EarnCurrencies(CurrencyFloaterGroup group, Vec3 startPosition, int earnValue, int howMany) {
    for (int i = 0; i < howMany; ++i) {
        // The last icon also carries the remainder: 47 over 20 icons is 19 times 2, then 2 + 7 =
        // 9.
        const int amount = earnValue / howMany + (i == howMany - 1 ? earnValue % howMany : 0);
        // Read anew for each icon, so later ones still head for a bar that has moved meanwhile.
        const Vec3 endPosition = group.currencyBar->icon->GetTransform().Position();
        group.splineMovementTemplate.Instantiate(Game::MenuManager::Instance()->mainCanvas->GetTransform())
            ->StartMovement(startPosition, endPosition, amount, group.currency, &CurrencyFloater::OnMoveComplete);
        co_await RealSeconds(group.totalDuration / static_cast<float>(howMany));
    }
}

void CurrencyFloater::OnMoveComplete(int amount, Ref<Currency> currency) {
    IdleInventory::EarnCurrency(amount, currency);
}

} // namespace VeskStudio::ArcadeIdleSystem

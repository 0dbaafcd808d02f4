/*
 * Takes the price of a building in money steps or rewarded activations, and unlocks the building
 * once nothing remains. A zone event enters through `DropZoneHandle`, which counts an activation,
 * settles a price that is already met, or starts the payment routine. Both ways share the record
 * in `persistData`, which is saved after each change, and both lead to `Unlock` and
 * `ShowPurchase`. `CatchUp` completes a purchase whose record is paid up but not yet unlocked.
 */
#include <cmath>

#include "arcade_idle/buildings/building.h"
#include "arcade_idle/characters/character.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "framework/managers/analytics_manager.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kPaymentStepSeconds = 0.016f;

} // namespace

void Building::DropZoneHandle(Ref<DropZone> zone) {
    const ZoneAction& action = zone->zoneAction;
    const bool isPlayer = action.character && action.character->characterType == CharacterType::Player;
    // The player counts as ready at once, while other characters need the zone to reach
    // `ReadyForAction`.
    const bool isReady = isPlayer || action.zoneState == ZoneState::ReadyForAction;
    if (zone != dropZone || !isReady || !persistData || persistData->unlocked) {
        return;
    }
    if (zone->zoneType == CostType::Rewarded) {
        CountRewardedActivation();
    } else if (GetRemainingAmount() <= 0) {
        SettleMoney();
    } else if (IdleInventory::TotalMoney() > 0 && _payment.IsDone()) {
        // A zone event can come again while a payment runs. The `IsDone` test keeps a second
        // routine from paying alongside the first.
        _payment = StartRoutine(SpendMoney(zone));
    }
}

Routine Building::SpendMoney(Ref<DropZone> zone) {
    // Each step covers the part of the price that falls into one pause, rounded up and at least 1,
    // and keeps that size for the whole routine. With 300 left and a `spendDuration` of 2, the
    // share is 300 * 0.016 / 2 = 2.4, so a step pays 3 and 100 steps settle the price.
    const float share = static_cast<float>(GetRemainingAmount()) * kPaymentStepSeconds / spendDuration;
    const int step = std::max(TruncateToInt(std::ceil(share)), 1);
    // Running out of money does not end the loop. It keeps checking, so that payment goes on when
    // money comes in while the character is still in the zone.
    while (zone == dropZone && !persistData->unlocked && zone->zoneAction.zoneState != ZoneState::CharacterExit) {
        if (IdleInventory::TotalMoney() > 0) {
            // The last step shrinks to what is left, so the price is not overpaid: with a step of
            // 3 and 1 remaining, it pays 1.
            PayStep(*zone, std::min(step, GetRemainingAmount()));
        }
        co_await Seconds(kPaymentStepSeconds);
    }
}

// Pays no more than the inventory holds: a step of 8 with 5 in hand adds 5 to `paidAmount`.
void Building::PayStep(const DropZone& zone, int step) {
    if (const auto character = zone.zoneAction.character; character && character->moneyStacker) {
        character->moneyStacker->DropItems(zone.GetTransform(), persistData->cost.currency, step);
    }
    // Counted and saved first, so that neither a kill nor a listener finds the money gone and the price unchanged.
    const int paid = std::clamp(step, 0, IdleInventory::TotalMoney());
    persistData->cost.paidAmount += paid;
    SaveData();
    IdleInventory::SpendMoney(paid);
    SettleMoney();
}

// Runs after each payment step, so below the full price it only refreshes the zones. `Unlock`
// comes before the signal, so that listeners find the building unlocked and saved.
void Building::SettleMoney() {
    if (GetRemainingAmount() <= 0) {
        Unlock();
        onUnlocked.Raise();
        SendPurchaseEvent("buy_idle_item");
    }
    ShowPurchase();
}

void Building::CountRewardedActivation() {
    Cost& cost = persistData->cost;
    // Read before the count goes up, because the last activation brings the remainder to zero and
    // must still be reported. An activation beyond the required number is neither counted nor
    // reported, but can still unlock.
    const bool isCounted = cost.RemainingRewardAmount() > 0;
    if (isCounted) {
        ++cost.paidRewardAmount;
        SaveData();
    }
    if (cost.RemainingRewardAmount() <= 0) {
        Unlock();
    }
    if (isCounted) {
        SendPurchaseEvent("rw_idle_item_ad_completed");
    }
    ShowPurchase();
}

void Building::SettleRewards() {
    if (persistData->cost.RemainingRewardAmount() <= 0) {
        Unlock();
    }
    ShowPurchase();
}

void Building::Unlock() {
    // The flag on the component and the one in the record change together, and are saved before
    // the inventory hears of the unlock.
    isUnlocked = persistData->unlocked = true;
    SaveData();
    _currentState = State::OpenAnimating;
    IdleInventory::OnBuildingUnlock(this);
}

void Building::ShowPurchase() {
    if (!persistData->unlocked) {
        UpdateZones(false);
        return;
    }
    UpdateZones(false, [this] {
        UpdateObjects(false);
        CheckNextBuildings();
    });
}

void Building::SendPurchaseEvent(const std::string& key) const {
    AnalyticsManager::Instance()->SendEvent(
        key, {{"item_name", persistData->id}, {"player_money", IdleInventory::TotalMoney()}});
}

void Building::CatchUp() {
    const Cost& cost = persistData->cost;
    if (persistData->unlocked) {
        for (const Ref<Building>& next : nextBuildings) {
            if (_wasBought && !next->isAvailable) {
                next->MakeAvailable();
            }
        }
    } else if (cost.costType == CostType::Rewarded) {
        // Asking for some payment first keeps a building with a price of zero from unlocking here
        // without anyone in its zone. The money branch below does the same.
        if (cost.paidRewardAmount > 0 && cost.RemainingRewardAmount() <= 0) {
            SettleRewards();
        }
    } else if (cost.paidAmount > 0 && cost.RemainingAmount() <= 0) {
        SettleMoney();
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

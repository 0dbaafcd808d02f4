/*
 * Decides what the farm bot does next. Each finder looks at the farm for one kind of work and
 * returns either nothing or an errand with a place, a condition that keeps it wanted and sometimes
 * a button. `NextErrand` asks the finders in a fixed order and takes the first answer. The
 * conditions run in later frames, after the finder has returned, so they hold copies of the
 * references they need.
 */
#include "tools/playtest/bots/farm_errands.h"

#include <algorithm>

#include "apps/common/sound/studio_sounds.h"
#include "apps/idle/level/catalogue.h"
#include "arcade_idle/buildings/building.h"
#include "arcade_idle/buildings/building_upgrade_popup.h"
#include "arcade_idle/buildings/crafter.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/items/building_item.h"
#include "arcade_idle/items/character_item.h"
#include "arcade_idle/items/level_upgrade.h"
#include "arcade_idle/offers/reward_offer_manager.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/output_storage.h"
#include "arcade_idle/storages/storage.h"
#include "arcade_idle/storages/trash_storage.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "framework/remote_config/idle_types.h"
#include "framework/save/idle_files.h"
#include "game_shell/doors/door_opener.h"

namespace Playtest::Farm {

namespace {

using MaybeErrand = std::optional<Errand>;

/// The till is worth the walk from this many bills on.
constexpr int kRipeTill = 10;
constexpr float kLongestCooking = 10;

Vec3 PlaceOf(const Component& component) {
    return Flat(component.GetTransform().Position());
}

Errand Visit(Ref<Storage> storage, std::function<bool()> isWanted) {
    // The goal is fixed now, while the condition is asked again later. It tests the storage first,
    // because the `isWanted` passed in may use it unchecked.
    return {PlaceOf(*storage->trigger), [=] { return storage && isWanted(); }};
}

Ref<Building> BuildingOf(const Survey& farm, Ref<BuildingItem> item) {
    // The result of the search is used without a check, so `item` must belong to one of the farm's
    // buildings.
    return *std::ranges::find(farm.buildings, item, [](Ref<Building> building) { return building->buildingItem; });
}

/// The next level of the track, while it is the first.
template <class Record, class Type>
bool CanBuyFirstLevel(Record& record, Type type) {
    // A missing track, a level above 0 or a finished track all count as nothing to buy, and the
    // price is looked at only after that.
    const IdleLevelUpgrade* track = record.GetUpgradeBy(type);
    return track && track->level == 0 && !track->IsMaxLevel() &&
           IdleInventory::CanBuy(track->NextUpgradeSlot()->cost.amount);
}

MaybeErrand Shop(const Survey& farm) {
    const Catalogue& items = Catalogue::Current();
    const auto door = [&](Ref<BuildingItem> house) {
        // Null while the house has no door opener among its children, which skips its shop below.
        return BuildingOf(farm, house)->GetComponentInChildren<Game::DoorOpener>();
    };
    if (const auto cottage = door(items.cottage)) {
        for (const auto& [worker, button] : {std::pair{items.picker, "Picker/Buy"}, {items.porter, "Porter/Buy"}}) {
            const auto isWanted = [record = IdleInventory::GetCharacterData(worker)] {
                // One of each helper is enough: a first purchase ends the errand and rules out
                // another.
                return record->buyCount == 0 && record->CanBuy();
            };
            if (isWanted()) {
                return Errand{PlaceOf(*cottage), isWanted, button};
            }
        }
    }
    for (const auto& building : farm.buildings) {
        const auto isWanted = [building] {
            return CanBuyFirstLevel(*building->persistData, BuildingUpgradeType::ProduceDuration);
        };
        // Both the popup and the price must be right to set out, but on the way only the price is
        // asked again.
        if (const auto seller = building->buildingUpgradePopup;
            seller && seller->GetObject().IsActive() && isWanted()) {
            return Errand{PlaceOf(*seller), isWanted, "Buy"};
        }
    }
    if (const auto barn = door(items.barn)) {
        for (const auto& [who, button] : {std::pair<Ref<CharacterItem>, const char*>{items.player, "Your load/Buy"},
                                          {items.picker, "Helper load/Buy"}}) {
            const auto isWanted = [record = IdleInventory::GetCharacterData(who)] {
                // Upgrades the load only of a character that is already owned.
                return record->buyCount > 0 && CanBuyFirstLevel(*record, CharacterUpgradeType::CollectCapacity);
            };
            if (isWanted()) {
                return Errand{PlaceOf(*barn), isWanted, button};
            }
        }
    }
    return {};
}

MaybeErrand Build(const Survey& farm) {
    for (const auto& building : farm.buildings) {
        // The money must cover all that is left to pay, so the bot does not stand in the drop zone
        // with too little.
        if (building->isAvailable && !building->isUnlocked && IdleInventory::CanBuy(building->GetRemainingAmount())) {
            return Errand{PlaceOf(*building->dropZone), [building] { return !building->isUnlocked; }};
        }
    }
    return {};
}

MaybeErrand TakeMoney(const Survey& farm, int leastBills) {
    for (const auto& storage : FindComponents<OutputStorage>()) {
        if (storage->HasCurrency(Catalogue::Current().money) &&
            storage->itemCount >= (storage == farm.stall->till ? leastBills : 1)) {
            return Visit(storage, [storage] { return !storage->IsEmpty(); });
        }
    }
    return {};
}

MaybeErrand ClaimOffer() {
    for (const auto& [type, offer] : FindComponent<RewardOfferManager>()->rewardOffers) {
        if (const Ref<Object> spot = offer.offerObject; !offer.isNoneConsumable && spot->IsActive()) {
            return Errand{Flat(spot->GetTransform().Position()), [spot] { return spot->IsActive(); }, "Claim"};
        }
    }
    return {};
}

MaybeErrand Cook(const Survey& farm) {
    const auto kettle = farm.kettle;
    const auto isWanted = [kettle] { return kettle->HasInputResources() && kettle->CanProduce(); };
    // Starts only when the kettle holds at least as many goods as it has room for: 5 with room for
    // 5 will do, 4 with room for 6 will not. This is not part of `isWanted`, so cooking goes on
    // below that mark until the kettle can make no more.
    if (isWanted() && kettle->inputStorage->Room() <= kettle->inputStorage->itemCount) {
        return Errand{.goal = PlaceOf(*kettle->waitZone), .isWanted = isWanted, .patience = kLongestCooking};
    }
    return {};
}

MaybeErrand Deliver(Ref<IdleStack> hands) {
    for (const auto& storage : FindComponents<InputStorage>()) {
        const auto isWanted = [=] { return !storage->IsFull() && storage->HasCurrency(hands->ownedCurrencies); };
        // The trash is an input storage as well, and is left to `Dump` so that goods are not
        // thrown away as a delivery.
        if (!storage.As<TrashStorage>() && isWanted()) {
            return Visit(storage, isWanted);
        }
    }
    return {};
}

/// From the fullest storage whose goods are wanted somewhere.
MaybeErrand Fetch(Ref<IdleStack> hands) {
    const auto inputs = FindComponents<InputStorage>();
    const auto isTaken = [&](Ref<OutputStorage> from) {
        return std::ranges::any_of(inputs, [&](Ref<InputStorage> to) {
            return !to.As<TrashStorage>() && !to->IsFull() && to->HasCurrency(from->currencies);
        });
    };
    Ref<OutputStorage> best;
    for (const auto& storage : FindComponents<OutputStorage>()) {
        // The onboarding asks for lavender before anything takes it.
        const bool isOfUse =
            storage->HasCurrency(hands->collectibleCurrencies) && (inputs.size() < 3 || isTaken(storage));
        // On a tie the later storage wins: of 5, 8 and 8 the third is chosen.
        if (isOfUse && storage->itemCount > 0 && (!best || storage->itemCount >= best->itemCount)) {
            best = storage;
        }
    }
    if (!best || hands->CurrentStackState() == StackStates::Full) {
        return {};
    }
    // One visit goes on until the storage is empty or the hands are full, even if the goods are no
    // longer wanted elsewhere.
    return Visit(best, [=] { return !best->IsEmpty() && hands->CurrentStackState() != StackStates::Full; });
}

MaybeErrand Dump(Ref<IdleStack> hands) {
    // Only full hands are emptied, but then down to nothing.
    if (hands->CurrentStackState() != StackStates::Full || !Survey::IsOnboardingDone()) {
        return {};
    }
    return Visit(FindComponent<TrashStorage>(), [hands] { return hands->CurrentCapacity() > 0; });
}

} // namespace

std::optional<Errand> NextErrand(const Survey& farm) {
    // The order matters. Spending comes before earning, and delivering before fetching, so that
    // loaded hands are emptied first. The till is asked twice: early when it is ripe, and near the
    // end for even a single bill. `Dump` is last, so it gets its turn only when full hands have
    // found no taker and there is no other work.
    const std::function<MaybeErrand()> byPriority[] = {
        [&] { return Shop(farm); },
        [&] { return Build(farm); },
        [&] { return Deliver(farm.hands); },
        [&] { return TakeMoney(farm, kRipeTill); },
        ClaimOffer,
        [&] { return Cook(farm); },
        [&] { return Fetch(farm.hands); },
        [&] { return TakeMoney(farm, 1); },
        [&] { return Dump(farm.hands); },
    };
    for (const auto& find : byPriority) {
        if (auto errand = find()) {
            return errand;
        }
    }
    return {};
}

} // namespace Playtest::Farm

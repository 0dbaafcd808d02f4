/*
 * Reads the running salon for the players and the observer: what is for sale now, what has been
 * bought and how much money there is. Refresh must have found a salon before Offers or
 * CountPurchases is called, since both rely on the references it stores. Areas are paid for at
 * zones in the world, while staff and stats are sold in the character popup, so an offer carries
 * either a zone or a tab and a button. The table of stats feeds both the offers and the tally.
 */
#include "tools/playtest/bots/salon_survey.h"

#include <algorithm>

#include "apps/salon/level/tables.h"
#include "engine/scene/scenes.h"
#include "salon/areas/zone_controller.h"
#include "salon/characters/character_upgrade.h"
#include "salon/characters/player.h"
#include "salon/economy/currency_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/tutorials/tutorial_manager.h"
#include "salon/workers/worker.h"
#include "salon/workers/worker_manager.h"

namespace Playtest::Salon {
namespace {

/// A row of the character popup.
struct Stat {
    CharacterType character;
    CharacterUpgradeType type;
    const char* row;
};

// Workers have no Capacity row. A row added here is offered and also raises the total that has to
// be bought.
constexpr Stat kStats[] = {
    {CharacterType::Player, CharacterUpgradeType::MovementSpeed, "Speed"},
    {CharacterType::Player, CharacterUpgradeType::Capacity, "Capacity"},
    {CharacterType::Player, CharacterUpgradeType::WorkSpeed, "WorkSpeed"},
    {CharacterType::Worker, CharacterUpgradeType::MovementSpeed, "Speed"},
    {CharacterType::Worker, CharacterUpgradeType::WorkSpeed, "WorkSpeed"},
};

/// Empty for workers until there is one.
Ref<CharacterUpgrade> StatsOf(CharacterType character) {
    if (character == CharacterType::Player) {
        return MapManagement::Instance()->player->GetCharacterUpgrade();
    }
    // The worker returned here stands for the whole staff when levels and prices are read.
    const Ref<Worker> worker = WorkerManager::Instance()->GetHeadOfWorker();
    return worker ? worker->GetCharacterUpgrade() : nullptr;
}

// Leaves the zone empty, which marks the offer as one of the popup. A row "Speed" for a character
// named "Player" gives the tab "PlayerTab" and the button "PlayerPage/Speed/Buy".
Offer InPopUp(int price, CharacterType character, std::string_view row) {
    return {
        price, {}, fmt::format("{}Tab", EnumName(character)), fmt::format("{}Page/{}/Buy", EnumName(character), row)};
}

void AddPopUpOffers(std::vector<Offer>& offers, int playerLevel) {
    const StaffOffers& staff = Tables::Current().people.offers;
    for (const auto& [character, type, row] : kStats) {
        const auto stats = StatsOf(character);
        // The player's level limits the stats. At player level 2, with five levels to be had, a
        // stat at level 2 is offered, but one at level 3 has to wait for player level 3.
        if (stats && stats->GetUpgradeLevel(type) < std::min(staff.statLevels, playerLevel + 1)) {
            offers.push_back(InPopUp(stats->GetUpgradeCost(type), character, row));
        }
    }
    const int workers = WorkerManager::Instance()->WorkerCount();
    // The count of workers is also the index of the next one: with two hired, entry 2 holds the
    // price and the required level of the third. The first worker is not offered here, and the
    // size is checked before either list is indexed.
    if (workers > 0 && workers < std::ssize(staff.workerCosts) && playerLevel >= staff.requiredLevels[workers]) {
        offers.push_back(InPopUp(staff.workerCosts[workers], CharacterType::Worker, "Hire"));
    }
}

bool IsShown(const Ref<Object>& zone) {
    // An active zone that is still scaled down, say to 0.5, does not count yet.
    return zone && zone->IsActive() && zone->GetTransform().LocalScale().x > 0.9f;
}

} // namespace

bool Survey::Refresh() {
    // The searches through the scene run only while there is no map, so later calls are cheap.
    if (!map) {
        map = MapManagement::ExistingInstance();
        if (map) {
            solariumTutorial = FindComponent<SolariumTutorialControl>();
            machines = FindComponents<CareMachine>(Inactive::Include);
            areas = FindComponents<ImprovableArea>(Inactive::Include);
            // The other methods look only at the areas that are left, so one without a payment
            // zone can never hold up completion.
            std::erase_if(areas, [](const auto& area) { return !area->zoneController->paymentZone; });
        }
        return false; // A new salon starts with the next frame.
    }
    return true;
}

std::vector<Offer> Survey::Offers() const {
    const int playerLevel = PlayerLevelManager::Instance()->GetLevel();
    std::vector<Offer> offers;
    for (const auto& area : areas) {
        const auto offer = [&](ImprovableAreaState paidFor, const Ref<Object>& zone) {
            // Part payments count: an area that costs 100 with 30 paid in is offered at 70.
            offers.push_back({area->GetAreaProcessCost(paidFor) - area->GetPaidAmount(paidFor), zone});
        };
        const ZoneController& zones = *area->zoneController;
        if (IsShown(zones.paymentZone)) {
            // An area gives at most one offer, and unlocking goes before upgrading.
            offer(ImprovableAreaState::Unlocked, zones.paymentZone);
        } else if (IsShown(zones.upgradeZone) && playerLevel >= area->UpgradableItem().upgradablePlayerLevel) {
            offer(ImprovableAreaState::Upgraded, zones.upgradeZone);
        }
    }
    if (map->tutorialManager->TutorialCompleted()) {
        AddPopUpOffers(offers, playerLevel);
    }
    return offers;
}

Purchases Survey::CountPurchases() const {
    const StaffOffers& staff = Tables::Current().people.offers;
    Purchases count{.workers = {WorkerManager::Instance()->WorkerCount(), static_cast<int>(staff.workerCosts.size())}};
    for (const auto& area : areas) {
        ++count.areas.total;
        count.areas.bought += area->IsUnlocked() ? 1 : 0;
        // The total includes upgrades of areas that are still locked, so the tally cannot look
        // complete before they are opened.
        count.upgrades.total += area->zoneController->upgradeZone ? 1 : 0;
        count.upgrades.bought += area->IsUnlocked() ? area->GetUpgradeLevel() : 0;
    }
    for (const Stat& stat : kStats) {
        const auto stats = StatsOf(stat.character);
        // Added even when there is no worker to read levels from. With five levels, the five rows
        // always add 25 to the total.
        count.upgrades.total += staff.statLevels;
        count.upgrades.bought += stats ? stats->GetUpgradeLevel(stat.type) : 0;
    }
    return count;
}

int Survey::Money() {
    return CurrencyManager::Instance()->GetAmount(CurrencyType::Dollar);
}

} // namespace Playtest::Salon

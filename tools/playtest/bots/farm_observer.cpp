/*
 * Follows a farm playtest and turns what it sees into progress for the report. Watch does nothing
 * until the survey has found a running level; then it counts deliveries, notes when the onboarding
 * was first seen done, logs changes in purchases and decides whether the playtest is finished.
 * AddTo reads the same survey and the tallies that Watch has built up.
 */
#include "tools/playtest/bots/farm_observer.h"

#include "apps/idle/level/catalogue.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Playtest::Farm {

namespace {

int Workers() {
    return Survey::Hired(Catalogue::Current().picker) + Survey::Hired(Catalogue::Current().porter);
}

} // namespace

void FarmObserver::Watch() {
    if (!_farm.Refresh()) {
        return;
    }
    CountDeliveries();
    const double now = std::round(Time::Now(TimeBase::Real));
    if (!_onboardingSeconds && Survey::IsOnboardingDone()) {
        _onboardingSeconds = now;
    }
    const int bought = _farm.BuildingsBought();
    const int levels = _farm.BuildingLevels() + Survey::CharacterLevels();
    // _purchases starts at -1, so the first look logs a line even with nothing bought; after that
    // only a changed sum does.
    if (const int purchases = bought + levels + Workers(); std::exchange(_purchases, purchases) != purchases) {
        Log::Info("[Playtest] {} s: {} buildings, {} levels, {} workers, ${}", now, bought, levels, Workers(),
                  IdleInventory::TotalMoney());
    }
    const auto onTop = _farm.stall->counter->PeekLastItem();
    _sawSoapOnSale |= onTop && onTop->currency == Catalogue::Current().soap;
    _isFinished = _onboardingSeconds && _sawSoapOnSale && bought == std::ssize(_farm.buildings) && _deliveries > 0 &&
                  _farm.BuildingLevels() > 0 && Survey::CharacterLevels() > 0;
}

void FarmObserver::CountDeliveries() {
    std::erase_if(_loads, [](const auto& load) { return !load.first; });
    // The list no longer matches the number hired, so it is built anew. Starting from a load of 0
    // keeps what the workers already carry from counting as delivered.
    if (std::ssize(_loads) != Workers()) {
        _loads.clear();
        for (const auto& worker : FindComponents<WorkerAI>()) {
            _loads.emplace_back(worker, 0);
        }
    }
    for (auto& [worker, load] : _loads) {
        const int carried = worker->idleStack->CurrentCapacity();
        // Only a drop in load counts: from 5 to 3 adds 2, while from 3 to 5 adds nothing.
        _deliveries += std::max(0, std::exchange(load, carried) - carried);
    }
}

void FarmObserver::AddTo(Json& report) const {
    if (!_farm.player) {
        return;
    }
    report.Set("money", IdleInventory::TotalMoney());
    report.Set("onboarding_s", _onboardingSeconds ? Json(*_onboardingSeconds) : Json());
    report.Set("buildings_bought", _farm.BuildingsBought());
    report.Set("buildings_total", static_cast<int>(_farm.buildings.size()));
    report.Set("building_levels", _farm.BuildingLevels());
    report.Set("character_levels", Survey::CharacterLevels());
    report.Set("workers", Workers());
    report.Set("worker_deliveries", _deliveries);
    report.Set("items_sold", _farm.stall->ItemsSold());
}

} // namespace Playtest::Farm

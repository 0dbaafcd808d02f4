/*
 * Measures how a salon playtest goes: cares given, customers served, purchases and how long things
 * stood still. Watch counts cares on each call while the salon is ready, but looks at people and
 * purchases at most four times a second. WatchCustomers and WatchWorkers share Track, which keeps
 * one Standstill per character and tells whether its state is new. The results gather in members
 * that AddTo writes out, even while no salon is open.
 */
#include "tools/playtest/bots/salon_observer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/scene/scenes.h"
#include "salon/customers/customer_manager.h"
#include "salon/earnings/money.h"
#include "salon/economy/player_level_manager.h"
#include "salon/tutorials/tutorial_manager.h"
#include "salon/workers/worker.h"
#include "salon/workers/worker_manager.h"

namespace Playtest::Salon {
namespace {

constexpr double kLookPeriod = 0.25;
/// Less than this is no move, so that trembling on the spot counts as a stall.
constexpr float kLeastMove = 0.3f;

double InTenths(double seconds) {
    return std::round(seconds * 10) / 10;
}

/// The bills and their parts, on the floor or in the pool.
std::size_t CountObjectsInBills() {
    std::size_t count = 0;
    for (const auto& bill : FindComponents<Money>(Inactive::Include)) {
        bill->GetObject().Walk(Inactive::Include, [&count](Object&) {
            ++count;
            return true;
        });
    }
    return count;
}

} // namespace

void SalonObserver::Watch() {
    _now = Time::Now(TimeBase::Real);
    if (!_survey.Refresh()) {
        // CountCares reads _inUse by machine index, so the two lists must be equally long.
        // Clearing it here also keeps a customer from before the break from counting as a finished
        // care.
        _inUse.assign(_survey.machines.size(), false);
        return;
    }
    CountCares();
    if (_now >= _nextLook) {
        _nextLook = _now + kLookPeriod;
        std::erase_if(_standstills, [](const Standstill& standstill) { return !standstill.character; });
        WatchCustomers();
        WatchWorkers();
        WatchPurchases();
    }
}

void SalonObserver::CountCares() {
    for (std::size_t i = 0; const auto& machine : _survey.machines) {
        // A care is over when a machine that had a customer on the last call has none now.
        if (_inUse[i] && !machine->HasACustomer()) {
            ++_cares[machine->careType];
        }
        _inUse[i++] = machine->HasACustomer();
    }
}

void SalonObserver::WatchCustomers() {
    for (const auto& customer : CustomerManager::Instance()->GetObject().GetComponentsInChildren<Customer>()) {
        // Track is true only when the state is new, so a customer who stays in DropStar over
        // several looks is counted once.
        if (Track(customer, static_cast<int>(customer->GetState())) &&
            customer->GetState() == CustomerState::DropStar) {
            ++_customersServed;
        }
    }
}

void SalonObserver::WatchWorkers() {
    for (const auto& worker : WorkerManager::Instance()->GetWorkers()) {
        if (worker->Available()) {
            // A worker waiting for a job may stand still; its record goes, so the idle time does
            // not count as a stall.
            std::erase_if(_standstills, [&](const Standstill& standstill) { return standstill.character == worker; });
        } else {
            Track(worker, static_cast<int>(worker->GetState()));
        }
    }
}

bool SalonObserver::Track(Ref<Component> character, int state) {
    const Standstill present{character, character->GetTransform().Position(), state, _now};
    const auto known = std::ranges::find(_standstills, character, &Standstill::character);
    if (known == _standstills.end()) {
        _standstills.push_back(present);
        return true;
    }
    // Taken before the record is replaced, so the stretch that ends with this look still counts.
    _longestStall = std::max(_longestStall, _now - known->since);
    const bool changed = known->state != state;
    // The known position is the one from the start of the standstill, so slow steps add up: at 0.1
    // a look, the fourth look exceeds 0.3 and restarts the clock.
    if (changed || Length(known->position - present.position) > kLeastMove) {
        *known = present;
    }
    return changed;
}

void SalonObserver::WatchPurchases() {
    const Purchases purchases = _survey.CountPurchases();
    // _purchases still holds the last look's counts here, so the wait for the final purchase is
    // included and the time after it is not.
    if (_lastPurchase && !_purchases.AreComplete()) {
        _longestPurchaseWait = std::max(_longestPurchaseWait, _now - *_lastPurchase);
    }
    if (!_lastPurchase || purchases.Bought() != _purchases.Bought()) {
        _lastPurchase = _now;
        Log::Info("[Playtest] {:.0f} s: {} areas, {} upgrades, {} workers; level {}, ${}", _now, purchases.areas.bought,
                  purchases.upgrades.bought, purchases.workers.bought, PlayerLevelManager::Instance()->GetLevel() + 1,
                  Survey::Money());
    }
    _purchases = purchases;

    if (!_tutorialEnd && _survey.map->tutorialManager->TutorialCompleted()) {
        _tutorialEnd = _now;
    }
    _finished = _tutorialEnd && _survey.solariumTutorial->TutorialCompleted() && purchases.AreComplete();
}

void SalonObserver::AddTo(Json& report) const {
    const bool isOpen = static_cast<bool>(_survey.map);
    report.Set("money", isOpen ? Json(Survey::Money()) : Json());
    report.Set("player_level", isOpen ? Json(PlayerLevelManager::Instance()->GetLevel() + 1) : Json());
    // With the salon closed, the counts of the last look stand in.
    const Purchases purchases = isOpen ? _survey.CountPurchases() : _purchases;
    report.Set("areas_bought", purchases.areas.bought);
    report.Set("areas_total", purchases.areas.total);
    report.Set("upgrades_bought", purchases.upgrades.bought);
    report.Set("upgrades_total", purchases.upgrades.total);
    report.Set("workers", purchases.workers.bought);
    report.Set("customers_served", _customersServed);
    report.Set("objects_in_bills", CountObjectsInBills());

    Json cares = Json::ObjectOf({});
    for (const auto& care : Enumerators<CareType>()) {
        // Care types that were never given get 0, so the report has the same keys each time.
        cares.Set(std::string(care.name), _cares.contains(care.value) ? _cares.at(care.value) : 0);
    }
    report.Set("cares", std::move(cares));
    report.Set("tutorial_s", _tutorialEnd ? Json(InTenths(*_tutorialEnd)) : Json());
    report.Set("longest_purchase_wait_s", InTenths(_longestPurchaseWait));
    report.Set("longest_stall_s", InTenths(_longestStall));
}

} // namespace Playtest::Salon

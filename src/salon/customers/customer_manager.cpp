/*
 * Spawns customers on a repeating timer, and skips a turn when the salon has no room or no
 * unlocked care. Timed and forced spawns share one counter, which also picks the template.
 */
#include "salon/customers/customer_manager.h"

#include "salon/care/care_management.h"
#include "salon/core/map_management.h"
#include "salon/customers/customer.h"
#include "salon/reception/reception.h"

namespace Game::Orchidia {
namespace {

constexpr float kFirstSpawnDelay = 1;

} // namespace

void CustomerManager::SetSpawnRate(float rate) {
    currentSpawnRate = rate;
    _spawning.Stop();
    _spawning = CallEvery(kFirstSpawnDelay, rate, [this] { Spawn(); });
}

void CustomerManager::Spawn() {
    const Reception& reception = *MapManagement::Instance()->reception;
    const bool hasRoom = reception.IsQueueAvailable() || reception.IsWaitingRoomAvailable();
    if (!hasRoom || CareManagement::Instance()->UnlockedCareAreaAmount() == 0) {
        return;
    }
    const Ref<Customer> customer = CreateCustomer();
    if (!_firstCustomer) {
        _firstCustomer = customer;
    }
    // `CreateCustomer` has already counted this one, so the first gets 1, or 2 if a forced one
    // came before it.
    customer->Created(_createdCustomerAmount);
}

void CustomerManager::MustSpawn() {
    _firstCustomer = CreateCustomer();
    _firstCustomer->Created(0);
}

Ref<Customer> CustomerManager::CreateCustomer() {
    if (customerTemplates.empty()) {
        throw std::logic_error("There is no customer template");
    }
    // The count before the increment picks the template: with three of them, the fourth customer
    // gets the first again.
    return customerTemplates[_createdCustomerAmount++ % customerTemplates.size()].Instantiate(spawnPoint);
}

} // namespace Game::Orchidia

#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/singleton/singleton.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class Customer;

/// Lets customers in, at a steady pace.
class CustomerManager final : public Singleton<CustomerManager> {
public:
    /// Seconds between spawns.
    float currentSpawnRate = 0;
    /// Used in turn.
    std::vector<Template<Customer>> customerTemplates;
    /// Customers are made as its children.
    Ref<Transform> spawnPoint;

    /// Starts the timer anew, with a first spawn after one second.
    void SetSpawnRate(float rate);
    /// Does nothing unless there is room to wait and a care on offer.
    void Spawn();
    /// Spawns whatever the salon is like, and makes that customer the first.
    void MustSpawn();
    /// For the tutorial to follow. Once it is gone, the next one to be spawned takes its place.
    Ref<Customer> GetFirstCustomer() const { return _firstCustomer; }

private:
    Ref<Customer> CreateCustomer();

    int _createdCustomerAmount = 0;
    Ref<Customer> _firstCustomer;
    Task _spawning;
};

} // namespace Game::Orchidia

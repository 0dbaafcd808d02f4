#pragma once

#include <array>

#include "engine/physics/rigid_body.h"
#include "salon/core/salon_types.h"
#include "salon/earnings/force_direct.h"
#include "salon/earnings/item_tween.h"
#include "salon/world/heap_settling.h"

namespace Game::Orchidia {

/// A bill, with a solid collider to land on and a trigger that notices the player.
class Money final : public ItemTween {
public:
    /// What a thrown bill is worth.
    static constexpr int kThrownRevenue = 5;
    /// How far the first, second and third bill of a throw may stray along its axis; then it repeats.
    static constexpr std::array ScatPoints{0.5f, 1.0f, 0.25f};

    int revenue = kThrownRevenue;
    Ref<RigidBody> rb;
    /// The speed of a throw.
    float torqueForce = 0;

    /// Throws the bill. It can be picked up a moment later.
    void Scatter(ForceDirect forceDirect, int moneyIndex);
    /// Bursts out of a pile and collects itself.
    void Scat(int scatterIndex);
    /// Flies to the HUD, where it is credited and goes back to the pool.
    void Collect(CurrencyType type, int amount);
    /// Come to rest on a full heap, it hands its worth to the bill on top and goes back to the pool.
    void JoinHeap(Ref<HeapSettling> top);

    bool IsCollectable() const { return _collectable; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PickUpIfTouched();

    bool _collectable = false;
    bool _touchedByPlayer = false;
    Tween _becomingCollectable;
};

} // namespace Game::Orchidia

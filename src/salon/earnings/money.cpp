/*
 * Runs a bill from throw to credit. A thrown bill falls under physics and is picked up once its
 * wait is over and the player is touching it, whichever comes second. Collecting hands it from
 * physics to a tween, and the wallet is credited only on arrival, just before the bill returns to
 * the pool. A bill that joins a heap passes its worth on instead.
 */
#include "salon/earnings/money.h"

#include "engine/physics/collider.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/sound_manager.h"
#include "salon/characters/player.h"
#include "salon/core/default_keys.h"
#include "salon/earnings/pool_manager.h"
#include "salon/earnings/tumble.h"
#include "salon/economy/currency_manager.h"

namespace Game::Orchidia {
namespace {

constexpr float kNarrowSpread = 0.25f;
constexpr Vec3 kThrowSpin{90, 90, 90};
constexpr float kCollectableDelay = 0.75f;

} // namespace

void Money::Scatter(ForceDirect forceDirect, int moneyIndex) {
    GetTransform().SetParent(nullptr);
    // A reused bill may still carry the worth of others that joined it, so it starts again at 5.
    revenue = kThrownRevenue;
    _collectable = false;
    _touchedByPlayer = false;
    // Collecting made the body kinematic; a throw needs physics again.
    rb->SetKinematic(false);

    const auto spreadAlong = [&](ForceDirect axis) {
        // Along X, bill 4 uses entry 4 % 3 = 1 and strays up to 1.0 in x, but 0.25 in z. With Y
        // neither axis matches, and both stay narrow.
        return RandomOffset(forceDirect == axis ? ScatPoints[moneyIndex % ScatPoints.size()] : kNarrowSpread);
    };
    const Vec3 aim{spreadAlong(ForceDirect::X), GetRand(1, 2), spreadAlong(ForceDirect::Z)};
    // Normalizing gives every throw the same speed, whatever direction was drawn.
    rb->SetVelocity(Normalized(aim) * torqueForce);
    rb->SetAngularVelocity(kThrowSpin);

    _becomingCollectable.Kill();
    _becomingCollectable = Countdown(this, kCollectableDelay).InRealTime().Then(this, [this] {
        _collectable = true;
        // A player already standing in the trigger causes no new enter event, so the touch is
        // checked here too.
        PickUpIfTouched();
    });
}

void Money::Scat(int scatterIndex) {
    Burst().Then(this, [this] { Collect(CurrencyType::Dollar, revenue); });
}

void Money::Collect(CurrencyType type, int amount) {
    // Cleared first, so that another touch during the flight cannot collect the bill twice.
    _collectable = false;
    rb->SetKinematic(true);
    GoToTarget(CurrencyManager::Instance()->GetItemPoint(), 0, [this, type, amount] {
        CurrencyManager::Instance()->AddAmount(type, amount);
        PoolManager::Instance()->Push(DefaultKeys::MoneyPoolIndex, this);
    });
}

void Money::JoinHeap(Ref<HeapSettling> top) {
    // A bill that is itself the top stays as it is; otherwise it would go to the pool with its
    // worth.
    const auto topBill = top->GetComponent<Money>();
    if (!topBill || topBill == Ref<Money>(this)) {
        return;
    }
    topBill->revenue += revenue;
    // Back in the pool it must not be picked up when its wait ends, nor by a touch from before.
    _becomingCollectable.Kill();
    _collectable = false;
    _touchedByPlayer = false;
    PoolManager::Instance()->Push(DefaultKeys::MoneyPoolIndex, this);
}

void Money::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<Player>()) {
        _touchedByPlayer = true;
        PickUpIfTouched();
    }
}

void Money::OnTriggerExit(Collider& other) {
    if (other.GetComponent<Player>()) {
        _touchedByPlayer = false;
    }
}

void Money::PickUpIfTouched() {
    if (_collectable && _touchedByPlayer) {
        Collect(CurrencyType::Dollar, revenue);
        SoundManager::Instance()->PlaySound(SoundSlot::kMoneyPickUp);
        FeedbackManager::Instance()->GenerateHaptic(HapticType::MediumImpact);
    }
}

} // namespace Game::Orchidia

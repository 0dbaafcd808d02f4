/*
 * Draws items to the player in two ways. A loose item is pulled as soon as it enters the trigger;
 * a storage only opens a gate on entry, and is then drained on the following physics steps, paced
 * by two timers, until the magnet leaves a zone. Both ways end in Pull, which flies the item into
 * `moneyParent` and destroys it there. Money is credited on landing, except in TakeAll, which pays
 * the sum up front.
 */
#include "arcade_idle/stacks/currency_magnet.h"

#include <algorithm>

#include "arcade_idle/characters/player_brain.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/storages/currency_storage.h"
#include "arcade_idle/tags.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "game_shell/components/transform_follower.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kReachPerRadius = 3;
/// The flight of an item that is drawn from a storage.
constexpr float kDrainSeconds = 0.2f;
/// The scale at which a loose item arrives.
constexpr float kArrivalScale = 0.2f;

} // namespace

void CurrencyMagnet::OnStart() {
    SetPlayerItemValues();
    if (!collider) {
        // This radius is provisional: ChangeCollectRadius sets the final one at the end of
        // OnStart, which needs the collider to exist.
        collider = GetObject().AddComponent<SphereCollider>(collectRadius);
    }
    collider->SetTrigger(true);
    if (!GetComponent<RigidBody>()) {
        GetObject().AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
    }
    if (!moneyParent) {
        CreateMoneyParent();
    }
    ChangeCollectRadius();
}

// Makes the follower a sibling of the player with the same local pose. Without a PlayerBrain above
// it, the magnet's own transform serves instead.
void CurrencyMagnet::CreateMoneyParent() {
    const auto brain = GetComponentInParent<PlayerBrain>();
    const Transform& player = brain ? brain->GetTransform() : GetTransform();
    const Placement pose{.at = player.LocalPosition(), .turn = player.LocalEulerAngles(), .scale = player.LocalScale()};
    moneyParent = Object::Create("PlayerFollower", pose);
    moneyParent->GetTransform().SetParent(player.Parent(), Keep::LocalPose);
    moneyParent->AddComponent<Game::TransformFollower>()->SetTarget(GetTransform());
}

void CurrencyMagnet::SetPlayerItemValues() {
    if (playerItem2) {
        collectDuration = playerItem2->stackDuration / 2;
    }
}

// A `collectRadius` of 0.5 gives the collider a radius of 1.5.
void CurrencyMagnet::ChangeCollectRadius() const {
    collider->SetRadius(collectRadius * kReachPerRadius);
}

Ref<OutputStorage> CurrencyMagnet::StorageOf(const Collider& other) const {
    const auto storage = other.GetComponentInParent<OutputStorage>();
    return storage && storage->HasCurrency(collectibleCurrencies) ? storage : nullptr;
}

void CurrencyMagnet::OnTriggerEnter(Collider& other) {
    const auto item = other.GetComponentInParent<ResourceItem>();
    if (item && item->pickable && std::ranges::count(collectibleCurrencies, item->currency) > 0) {
        CollectSingleResourceItems(item);
    } else if (StorageOf(other)) {
        _canCollect = true;
    }
}

void CurrencyMagnet::OnTriggerStay(Collider& other) {
    // The items in a storage are not more ways into it.
    if (_canCollect && !other.GetComponentInParent<ResourceItem>()) {
        if (const auto storage = StorageOf(other)) {
            CollectCurrencies(storage);
        }
    }
}

void CurrencyMagnet::OnTriggerExit(Collider& other) {
    if (Tags::Has(other, Tags::kZone)) {
        // Cleared so that the wait of one visit does not count towards the next.
        _collectTimer = 0;
        _takeAllTimer = 0;
        _canCollect = false;
        SetPlayerItemValues();
    }
}

void CurrencyMagnet::CollectSingleResourceItems(Ref<ResourceItem> item) const {
    if (item->CurrentState() != ResourceItem::State::Collected) {
        Pull(item, collectDuration, true);
        // Has to follow Pull, which kills the tweens on the item and would end this one too.
        ScaleTo(item->GetTransform(), kArrivalScale, collectDuration).With(Ease::InCubic);
    }
}

void CurrencyMagnet::CollectCurrencies(Ref<OutputStorage> storage) {
    _collectTimer += Time::Delta();
    _takeAllTimer += Time::Delta();
    // With a `collectDuration` of 0.25 and steps of 0.1, an item leaves on every third step, when
    // the timer reaches 0.3.
    if (_collectTimer <= collectDuration) {
        return;
    }
    _collectTimer = 0;
    if (const auto item = storage.As<CurrencyStorage>() ? nullptr : storage->TakeLastItem()) {
        Pull(item, kDrainSeconds, true);
        if (collectType == CollectTypes::TakeAllAfterAWhile && _takeAllTimer > takeAllDuration) {
            // The item just pulled lends its value to the rest: with 10 left and a value of 5, 50
            // is credited now, and the item's own 5 when it lands.
            TakeAll(storage, item->value);
            _takeAllTimer = 0;
        }
    }
}

void CurrencyMagnet::TakeAll(Ref<OutputStorage> storage, int value) const {
    const auto items = storage->TakeAllItems();
    for (const Ref<ResourceItem>& item : items) {
        // No credit on arrival, or each item would be paid for twice.
        Pull(item, collectDuration, false);
    }
    IdleInventory::EarnMoney(TruncateToInt(static_cast<double>(items.size()) * value));
}

void CurrencyMagnet::Pull(Ref<ResourceItem> item, float seconds, bool creditsOnArrival) const {
    item->SetCurrentState(ResourceItem::State::Collected);
    Transform& body = item->GetTransform();
    KillTweens(body);
    // Comes before the move, whose target is the origin of this parent: the item then homes in on
    // the player even while the player walks.
    body.SetParent(moneyParent->GetTransform());
    LocalMoveTo(body, kZero, seconds).With(Ease::InCubic).Then(item, [item, creditsOnArrival] {
        item->GetObject().Destroy();
        if (creditsOnArrival) {
            IdleInventory::EarnMoney(item->value);
        }
    });
}

} // namespace VeskStudio::ArcadeIdleSystem

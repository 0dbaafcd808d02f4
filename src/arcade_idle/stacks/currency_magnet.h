#pragma once

#include <vector>

#include "arcade_idle/items/character_item.h"

namespace Engine {
class SphereCollider;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

class OutputStorage;
class ResourceItem;

/// Pulls loose money to the player, and drains the output storages of its currencies, except money piles.
/// Whatever it pulls is credited as money. It sits on a child of the player.
class CurrencyMagnet final : public Component {
public:
    enum class CollectTypes { OneByOne, TakeAllAfterAWhile };

    CollectTypes collectType = CollectTypes::OneByOne;
    std::vector<Ref<Currency>> collectibleCurrencies;
    /// A third of its reach.
    float collectRadius = 0;
    /// Seconds by a storage after which `TakeAllAfterAWhile` takes the rest.
    float takeAllDuration = 3;
    Ref<PlayerItem> playerItem2;
    /// Seconds for each item. From the start on, half of the player item's stack duration.
    float collectDuration = 0;
    /// Both are made when unset. Items fly into `moneyParent`.
    Ref<SphereCollider> collider;
    Ref<Object> moneyParent;

    void SetPlayerItemValues();
    void ChangeCollectRadius() const;

    /// Does nothing with an item that someone has already collected.
    void CollectSingleResourceItems(Ref<ResourceItem> item) const;
    /// One physics step by the storage.
    void CollectCurrencies(Ref<OutputStorage> storage);
    /// Empties the storage, and credits `value` for each item at once.
    void TakeAll(Ref<OutputStorage> storage, int value) const;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void CreateMoneyParent();
    /// The storage of that collider, if it holds one of the magnet's currencies.
    Ref<OutputStorage> StorageOf(const Collider& other) const;
    void Pull(Ref<ResourceItem> item, float seconds, bool creditsOnArrival) const;

    float _collectTimer = 0;
    float _takeAllTimer = 0;
    bool _canCollect = false;
};

} // namespace VeskStudio::ArcadeIdleSystem

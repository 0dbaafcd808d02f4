#pragma once

#include <vector>

#include "arcade_idle/items/character_item.h"
#include "arcade_idle/records/idle_persist_data.h"

namespace VeskStudio::ArcadeIdleSystem {

/// What is saved of a kind of character. All who are bought of that kind share it.
class CharacterPersistData final : public IdlePersistData<CharacterItem, CharacterUpgradeType> {
public:
    /// Whether prices grow from the base price, whatever `costAmounts` says.
    bool isFibonacciIncrement = false;
    int collectCapacity = 0;
    float movementSpeed = 0;
    float stackDuration = 0;
    /// How many have been bought, and how many can be.
    int buyCount = 0;
    int totalCount = 0;
    std::vector<int> costAmounts;

    /// For loading.
    CharacterPersistData() = default;
    explicit CharacterPersistData(Ref<CharacterItem> item);

    /// Of the next purchase.
    int Price() const;
    /// Whether the money suffices.
    bool CanBuy() const;
    bool IsMax() const { return buyCount >= totalCount; }

    void CopyValuesFrom(const CharacterItem& item) override;

    static void Describe(auto& type) {
        IdlePersistData::Describe(type);
        type.Field("isFibonacciIncrement", &CharacterPersistData::isFibonacciIncrement);
        type.Field("collectCapacity", &CharacterPersistData::collectCapacity);
        type.Field("movementSpeed", &CharacterPersistData::movementSpeed);
        type.Field("stackDuration", &CharacterPersistData::stackDuration);
        type.Field("buyCount", &CharacterPersistData::buyCount);
        type.Field("totalCount", &CharacterPersistData::totalCount);
        type.Field("costAmounts", &CharacterPersistData::costAmounts);
    }

private:
    void DidSetIdleItem() override;
    void DidSetRemoteLevels() override;
    void SetStat(CharacterUpgradeType type, float value) override;
};

} // namespace VeskStudio::ArcadeIdleSystem

#pragma once

#include <string>
#include <utility>

#include "engine/storage/save_store.h"
#include "salon/economy/saved_values.h"
#include "salon/upgrades/upgrade_value.h"

namespace Game::Orchidia {

/// A saved upgrade level and a saved state of type `E`. Every read goes to the save store.
template <class E>
class UpgradeItem {
public:
    static constexpr int kUnreachablePlayerLevel = 999;

    explicit UpgradeItem(UpgradeValue upgradeValue) : ValueItem(std::move(upgradeValue)) {}
    virtual ~UpgradeItem() = default;

    virtual void SetEnumType(const std::string& id, E enumValue) {
        SaveStore::Current().Save(id, static_cast<int>(enumValue));
    }
    /// Also gives `initialEnumValue` when the saved number is no enumerator.
    virtual E GetEnumType(const std::string& id, E initialEnumValue) const {
        const auto saved = static_cast<E>(LoadSaved(id, static_cast<int>(initialEnumValue)));
        return EnumName(saved).empty() ? initialEnumValue : saved;
    }

    virtual void IncreaseUpgradeLevel() {}
    virtual int GetUpgradeLevel() const { return -1; }
    virtual void IncreaseUpgradeItemValue(float upgradeValue) {}
    virtual float GetUpgradeItemValue() const { return -1; }
    /// The price of the next level.
    virtual int GetUpgradeCostValue() const { return 0; }
    virtual int GetRequiredPlayerLevel() const { return kUnreachablePlayerLevel; }
    virtual int GetMaxUpgradeLevel() const { return -1; }

protected:
    UpgradeValue ValueItem;
};

} // namespace Game::Orchidia

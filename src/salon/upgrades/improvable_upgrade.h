#pragma once

#include <memory>
#include <string_view>

#include "salon/areas/area_item.h"
#include "salon/upgrades/upgrade_item.h"

namespace Game::Orchidia {

/// An area's saved state, upgrade level and chosen look.
class ImprovableUpgrade final : public UpgradeItem<ImprovableAreaState> {
public:
    /// An area is upgraded once. A higher saved level would run its tables out to absurd values, and reads as this.
    static constexpr int kHighestLevel = 1;
    /// Each follows the area's id. Saved games spell them this way.
    static constexpr const char* UpgradeExtensionSaveKey = "_imrpovable_upgrade_level";
    static constexpr const char* EnumExtensionSaveKey = "_imrpovable_enum_state";
    static constexpr const char* UpgradedItemIndexSaveKey = "_upgraded_item_index";

    ImprovableUpgrade(std::shared_ptr<const AreaItem> areaItem, UpgradeValue upgradeValue);

    void SetEnumType(const std::string& id, ImprovableAreaState enumValue) override;
    ImprovableAreaState GetEnumType(const std::string& id, ImprovableAreaState initialEnumValue) const override;
    void IncreaseUpgradeLevel() override;
    int GetUpgradeLevel() const override;
    float GetUpgradeItemValue() const override { return ValueItem.GetValue(GetUpgradeLevel()); }
    int GetRequiredPlayerLevel() const override { return _areaItem->requiredPlayerLevel; }

    /// The section that was chosen in the upgrade popup.
    int GetUpgradedItemIndex() const;
    void SetUpgradedItemIndex(int index);

private:
    std::shared_ptr<const AreaItem> _areaItem;
};

} // namespace Game::Orchidia

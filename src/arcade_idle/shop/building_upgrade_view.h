#pragma once

#include "arcade_idle/shop/ui_idle_view.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The row that shows the next level of one track of a building. It sells nothing: the building's popup does.
class BuildingUpgradeView final : public UIUpgradeView<BuildingItem, BuildingUpgradeType> {
private:
    void LoadData() override;
    void OnRewardCompleted(bool success) override {}
    void OnBuyCompleted(bool success) override {}
};

} // namespace VeskStudio::ArcadeIdleSystem

#pragma once

#include "arcade_idle/shop/ui_idle_view.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The row that sells the levels of one stat of a character.
class CharacterUpgradeView final : public UIUpgradeView<CharacterItem, CharacterUpgradeType> {
public:
    /// Buys the next level. The character's mutual items rise first, even when the purchase is then refused.
    void UpgradeLevel() const { LevelUp(false); }

private:
    void LoadData() override;
    void OnRewardCompleted(bool success) override;
    void OnBuyCompleted(bool success) override;

    void LevelUp(bool isFree) const;
};

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Routes the paid and the rewarded click into one Hire, told apart by `isFree`.
 */
#pragma once

#include "arcade_idle/shop/ui_idle_view.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The row that hires a worker.
class CharacterHireView final : public UIIdleView<CharacterItem, IdleViewItem<CharacterItem>> {
private:
    void LoadData() override;
    void OnRewardCompleted(bool success) override { Hire(success, true); }
    void OnBuyCompleted(bool success) override { Hire(success, false); }

    void Hire(bool success, bool isFree) const;

    // Set by each LoadData; Hire does nothing before the first.
    std::shared_ptr<CharacterPersistData> _data;
};

} // namespace VeskStudio::ArcadeIdleSystem

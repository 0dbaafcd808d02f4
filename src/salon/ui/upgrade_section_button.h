#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// The card of one stat. Level n + 1 of a stat can be bought from player level index n.
class UpgradeSectionButton : public Component {
public:
    Ref<Label> priceText;
    Ref<Label> reachPlayerLevelText;
    /// Stands in for `claimButton` while the player's level is too low.
    Ref<Object> reachPlayerLevelContent;
    /// Stands in for both once every point is filled.
    Ref<Object> maxLevel;
    /// One for each level. The first child of each is its filled mark.
    std::vector<Ref<Transform>> progressPoints;
    Ref<Button> claimButton;

    virtual void Initialize(int level, int price, int requiredPlayerLevel);

protected:
    /// Level indices: the one that the purchase needs, and the one that the card names meanwhile.
    struct Offer {
        int level = 0;
        int price = 0;
        int neededPlayerLevel = 0;
        int shownPlayerLevel = 0;
    };

    void Show(const Offer& offer) const;
};

/// The card that hires workers.
class HireSectionButton final : public UpgradeSectionButton {
public:
    /// By the number of workers there are: the price of one more, and the level index that it needs.
    std::vector<int> workerCosts;
    std::vector<int> requiredLevels;

    /// Goes by the number of workers, and ignores its arguments.
    void Initialize(int level, int price, int requiredPlayerLevel) override;
    int NextWorkerCost() const;
};

} // namespace Game::Orchidia

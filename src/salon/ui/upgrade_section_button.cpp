/*
 * Draws the upgrade cards from a level, a price and the player's level. Both kinds of card gather
 * these into an `Offer` and leave the drawing to `Show`; the hire card counts workers as its
 * level. The managers are read on every call, so a card is only as fresh as its last `Initialize`.
 */
#include "salon/ui/upgrade_section_button.h"

#include "salon/economy/currency_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/workers/worker_manager.h"

namespace Game::Orchidia {
namespace {

constexpr int kUnlistedWorkerCost = 9999;
// A level index, which the card shows as 10.
constexpr int kUnlistedWorkerLevel = 9;

int ForNextWorker(const std::vector<int>& byWorkerCount, int unlisted) {
    const int workers = WorkerManager::Instance()->WorkerCount();
    // The worker count is the index of the next hire. With costs {100, 200}, one worker gives 200,
    // and two workers give the unlisted value.
    return workers < std::ssize(byWorkerCount) ? byWorkerCount[workers] : unlisted;
}

} // namespace

void UpgradeSectionButton::Initialize(int level, int price, int requiredPlayerLevel) {
    const int nextPlayerLevel = PlayerLevelManager::Instance()->GetLevel() + 1;
    Show({.level = level, .price = price, .neededPlayerLevel = level, .shownPlayerLevel = nextPlayerLevel});
}

void UpgradeSectionButton::Show(const Offer& offer) const {
    for (int i = 0; const auto& point : progressPoints) {
        // At level 2 the marks of points 0 and 1 are on and the rest are off.
        point->Child(0).GetObject().SetActive(i++ < offer.level);
    }
    // From here exactly one of three things is shown: the maximum sign, the needed level or the
    // claim button. A full card shows the first whatever the player's level.
    const bool isMaxed = offer.level >= std::ssize(progressPoints);
    const bool hasLevel = PlayerLevelManager::Instance()->GetLevel() >= offer.neededPlayerLevel;
    maxLevel->SetActive(isMaxed);
    reachPlayerLevelContent->SetActive(!isMaxed && !hasLevel);
    claimButton->GetObject().SetActive(!isMaxed && hasLevel);

    // Level indices start at 0 and the text at 1, so index 3 reads as 4.
    reachPlayerLevelText->SetText(std::to_string(offer.shownPlayerLevel + 1));
    priceText->SetText(std::to_string(offer.price));
    // Too little money leaves the button visible but not tappable.
    claimButton->interactable = CurrencyManager::Instance()->GetAmount(CurrencyType::Dollar) >= offer.price;
}

void HireSectionButton::Initialize(int level, int price, int requiredPlayerLevel) {
    const int needed = ForNextWorker(requiredLevels, kUnlistedWorkerLevel);
    Show({.level = WorkerManager::Instance()->WorkerCount(),
          .price = NextWorkerCost(),
          .neededPlayerLevel = needed,
          .shownPlayerLevel = needed});
}

int HireSectionButton::NextWorkerCost() const {
    return ForNextWorker(workerCosts, kUnlistedWorkerCost);
}

} // namespace Game::Orchidia

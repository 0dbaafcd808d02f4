#include "salon/zones/upgrade_zone.h"

#include "salon/areas/improvable_area.h"
#include "salon/areas/zone_controller.h"
#include "salon/economy/player_level_manager.h"

namespace Game::Orchidia {
namespace {

constexpr float kUnseenScale = 0.01f;

} // namespace

void UpgradeZone::OnStart() {
    _requiredPlayerLevel = improvableArea->UpgradableItem().upgradablePlayerLevel;
    _purchasable = PlayerLevelManager::Instance()->GetLevel() >= _requiredPlayerLevel;
    PaymentZone::OnStart();
}

void UpgradeZone::UpdateContent() {
    ShowPrice(*upgradePriceText);
    content->SetActive(_purchasable);
}

void UpgradeZone::StartTransfer(Ref<ISnapper> snapper) {
    if (_purchasable && improvableArea->GetAreaProcessCost(ImprovableAreaState::Upgraded) < 0) {
        GetObject().SetActive(false);
    } else {
        PaymentZone::StartTransfer(snapper);
    }
}

void UpgradeZone::OnPlayerLevelUp(int playerLevel) {
    // Only the level-up that first makes it payable queues its camera show: one heard while that show is still
    // waiting would queue a second, and the zone would pop up twice.
    const bool wasPurchasable = std::exchange(_purchasable, playerLevel >= _requiredPlayerLevel);
    if (_purchasable && !wasPurchasable) {
        improvableArea->zoneController->ActivateZone(ImprovableAreaState::Unlocked, true, false);
        GetTransform().SetLocalScale(kUnseenScale);
        UpdateContent();
    }
}

} // namespace Game::Orchidia

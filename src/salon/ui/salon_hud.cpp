/*
 * Connects the shell's panels with the salon by passing each request to the manager that answers
 * it. Nothing is stored here: every call looks its manager up again, so the managers must exist by
 * then.
 */
#include "salon/ui/salon_hud.h"

#include "game_shell/ui/menu_manager.h"
#include "salon/core/map_management.h"
#include "salon/economy/currency_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/tutorials/tutorial_manager.h"

namespace Game::Orchidia {

GamePanel& HudPanel() {
    // The reference is taken from `gamePanel` unchecked, so that must be set before the first
    // call.
    return *MenuManager::Instance()->gamePanel;
}

Ref<Transform> SalonView::PlayerCameraTransform() const {
    return MapManagement::Instance()->playerCam;
}

bool SalonView::IsMainTutorialCompleted() const {
    return MapManagement::Instance()->tutorialManager->TutorialCompleted();
}

void SalonView::GrantStar() {
    PlayerLevelManager::Instance()->AddStarPoint();
}

void SalonView::GrantPlayerLevel() {
    PlayerLevelManager::Instance()->CompletedLevel();
}

void SalonView::GrantDollars(int amount) {
    CurrencyManager::Instance()->AddAmount(CurrencyType::Dollar, amount);
}

} // namespace Game::Orchidia

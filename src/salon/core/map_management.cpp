/*
 * On start, has the HUD set up its game panel and then initializes the currency.
 */
#include "salon/core/map_management.h"

#include "salon/economy/currency_manager.h"
#include "salon/ui/salon_hud.h"

namespace Game::Orchidia {

void MapManagement::OnStart() {
    HudPanel().InitializeGamePanel();
    CurrencyManager::Instance()->Initialize();
}

} // namespace Game::Orchidia

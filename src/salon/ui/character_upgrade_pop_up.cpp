/*
 * Fills both pages of the popup and keeps one of them open at a time.
 */
#include "salon/ui/character_upgrade_pop_up.h"

#include "framework/managers/feedback_manager.h"
#include "salon/ui/character_upgrade_page.h"

namespace Game::Orchidia {

void CharacterUpgradePopUp::Initialize() {
    for (const auto& page : {playerPage, workerPage}) {
        page->Initialize(page->FindCharacterUpgrade());
    }
}

void CharacterUpgradePopUp::SetActivePage(Ref<CharacterUpgradePage> page) {
    if (page != _activePage) {
        // `_activePage` must not be empty here; `OnCreate` sets it to the player's page. The
        // arriving page shows its own content.
        std::exchange(_activePage, page)->OnDeactivatePage();
    }
}

void CharacterUpgradePopUp::HidePage() {
    PlayTapFeedback();
    Hide();
}

} // namespace Game::Orchidia

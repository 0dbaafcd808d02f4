#pragma once

#include "game_shell/ui/salon_view.h"
#include "salon/ui/ui_anim.h"

namespace Game::Orchidia {

class CharacterUpgradePage;

/// Raises the stats of the player and of the workers, each on a page.
class CharacterUpgradePopUp final : public UIAnim, public ICharacterUpgradePopUp {
public:
    Ref<CharacterUpgradePage> playerPage;
    Ref<CharacterUpgradePage> workerPage;

    void Initialize() override;
    void SetActivePage(Ref<CharacterUpgradePage> page);
    /// The close button.
    void HidePage();

private:
    void OnCreate() override { _activePage = playerPage; }

    Ref<CharacterUpgradePage> _activePage;
};

} // namespace Game::Orchidia

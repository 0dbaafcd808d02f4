/*
 * Adds the salon's own parts to the shared game UI: a dollar counter, the level-up animation and
 * the two upgrade popups. The first two are built at once, while the popups are handed over as
 * templates with their build functions.
 */
#include "apps/salon/ui/salon_hud_view.h"

#include "apps/common/theme/theme.h"
#include "apps/salon/builders/channels.h"
#include "apps/salon/ui/area_upgrade_view.h"
#include "apps/salon/ui/level_up_view.h"
#include "game_shell/ui/menu_manager.h"

namespace Game::Orchidia {

void AddSalonHud(const GameUi& ui, const StaffOffers& offers) {
    const Theme::Pill pill =
        Theme::AddPill(*ui.counters, "Dollars", Region::Centered(kCounterSize), Theme::Icon("money"), "");
    const auto counter = pill.root->AddComponent<DollarCounter>();
    counter->text = pill.text;
    counter->icon = pill.icon->GetTransform();

    const Ref<GamePanel> hud = ui.menu->gamePanel;
    hud->levelUpAnimation = AddLevelUpAnimation(*ui.popups);
    Listen(*ui.popups, SalonChannels::TutorialCompleted()).Connect(hud, &GamePanel::TutorialCompletedEvent);

    UpgradePanel& panel = *ui.menu->upgradePanel;
    panel.areaUpgradePopUp = Template<AreaUpgradePopUp>("AreaUpgradePopUp", BuildAreaUpgradePopUp);
    // The offers are captured by value, because the builder is kept and can run after the caller's
    // reference has ended.
    panel.characterUpgradePopUp = Template<CharacterUpgradePopUp>(
        "CharacterUpgradePopUp", [offers](Object& root) { return BuildCharacterUpgradePopUp(root, offers); });
}

} // namespace Game::Orchidia

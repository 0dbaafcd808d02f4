/*
 * Runs one page of the character upgrade popup, for the player or for the workers. It finds the
 * character's stats, shows them on three cards, and sells levels or workers for dollars. A sale
 * checks the wallet, raises an event for others to carry out, then takes the money and redraws the
 * cards. The page keeps the stats it was last given, and looks them up again when its tab is
 * tapped.
 */
#include "salon/ui/character_upgrade_page.h"

#include "framework/extensions/string_extensions.h"
#include "framework/managers/analytics_manager.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/sound_manager.h"
#include "salon/characters/character_upgrade.h"
#include "salon/characters/player.h"
#include "salon/core/map_management.h"
#include "salon/core/payloads.h"
#include "salon/economy/currency_manager.h"
#include "salon/ui/character_upgrade_pop_up.h"
#include "salon/ui/upgrade_section_button.h"
#include "salon/upgrades/character_upgrade_listener.h"
#include "salon/workers/worker.h"

namespace Game::Orchidia {

Ref<CharacterUpgrade> CharacterUpgradePage::FindCharacterUpgrade() const {
    const CharacterUpgradeListener& characters = *MapManagement::Instance()->characterUpgradeListener;
    if (pageType == CharacterType::Player) {
        return characters.GetMainPlayer()->GetCharacterUpgrade();
    }
    // All workers share their levels, so the first one can speak for the rest.
    const auto head = characters.GetHeadOfWorker();
    return head ? head->GetCharacterUpgrade() : nullptr;
}

void CharacterUpgradePage::Initialize(Ref<CharacterUpgrade> characterUpgrade) {
    // Without a character the cards and the lock image stay as they are.
    if (characterUpgrade) {
        _cU = characterUpgrade;
        RefreshButtons();
        CheckLockState();
    }
}

void CharacterUpgradePage::SetSectionButton(UpgradeSectionButton& button, CharacterUpgradeType type) const {
    if (_cU) {
        button.Initialize(_cU->GetUpgradeLevel(type), _cU->GetUpgradeCost(type), _cU->GetRequiredPlayerLevel(type));
    }
}

void CharacterUpgradePage::RefreshButtons() const {
    SetSectionButton(*speedSectionButton, CharacterUpgradeType::MovementSpeed);
    // On the workers' page this reaches the override in `HireSectionButton`, which shows the cost
    // of the next worker and not the capacity figures passed to it.
    SetSectionButton(*capacitySectionButton, CharacterUpgradeType::Capacity);
    SetSectionButton(*workSpeedSectionButton, CharacterUpgradeType::WorkSpeed);
}

void CharacterUpgradePage::CheckLockState() const {
    if (pageType == CharacterType::Worker) {
        // Only the workers' page can be locked, so the player's page never touches its
        // `lockImage`.
        lockImage->SetActive(!FindCharacterUpgrade());
    }
}

void CharacterUpgradePage::OnActivatePage() {
    // Looked up again, because the first worker may have come since the popup opened.
    const auto character = FindCharacterUpgrade();
    if (!character) {
        return;
    }
    Initialize(character);
    // Closes the page that was open before, if it is another one. Tapping the tab of the open page
    // therefore only refreshes it.
    upgradePopUp->SetActivePage(this);
    content->SetActive(true);
    buttonImage->color = pressedColor;
    PlayTapFeedback();
}

void CharacterUpgradePage::OnDeactivatePage() const {
    content->SetActive(false);
    buttonImage->color = unpressedColor;
}

void CharacterUpgradePage::SelectedSection(CharacterUpgradeType type) const {
    // Needs an earlier `Initialize` with a character, as `_cU` is used unchecked. The price is
    // kept in a local because a listener may raise the level, and with it the cost, before `Pay`
    // runs.
    const int price = _cU->GetUpgradeCost(type);
    if (!CanPay(price)) {
        return;
    }
    upgradeEventListener->Raise(StatUpgrade{pageType, type});
    // Comes after the event, so that the redraw in `Pay` picks up what the listeners changed.
    Pay(price);
    SoundManager::Instance()->PlaySound(SoundSlot::kUpgradeChosen);
    FeedbackManager::Instance()->GenerateHaptic(HapticType::MediumImpact);

    // The level is read after the event. For the player's movement speed at level 2 this gives
    // "player_walk_speed_2".
    const std::string stat = fmt::format("{}{}{}", StringExtensions::ToLower(EnumName(pageType)),
                                         GetUpgradeTypeStringKey(type), _cU->GetUpgradeLevel(type));
    AnalyticsManager::Instance()->SendEvent({"stage_1", stat, "upgrade", "Dollar", "buy"});
}

void CharacterUpgradePage::AddButton() const {
    // Works only on the workers' page, where this card is a `HireSectionButton`. The price is read
    // before the event, since a hire changes the worker count that it depends on.
    const int price = capacitySectionButton.As<HireSectionButton>()->NextWorkerCost();
    if (CanPay(price)) {
        addCharacterEventListener->Raise(pageType);
        Pay(price);
        PlayTapFeedback();
    }
}

std::string CharacterUpgradePage::GetUpgradeTypeStringKey(CharacterUpgradeType type) {
    switch (type) {
        // The underscores at both ends matter, as the caller joins the parts without separators.
        case CharacterUpgradeType::MovementSpeed: return "_walk_speed_";
        case CharacterUpgradeType::Capacity: return "_capacity_";
        case CharacterUpgradeType::WorkSpeed: return "_work_speed_";
    }
    return "_";
}

// A zone may have taken money since the buttons were last set.
bool CharacterUpgradePage::CanPay(int price) const {
    return CurrencyManager::Instance()->GetAmount(CurrencyType::Dollar) >= price;
}

void CharacterUpgradePage::Pay(int price) const {
    CurrencyManager::Instance()->RemoveAmount(CurrencyType::Dollar, price);
    // All three cards are redrawn, because the smaller balance may put the other two out of reach.
    RefreshButtons();
}

} // namespace Game::Orchidia

#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/events/base_event.h"
#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class CharacterUpgrade;
class CharacterUpgradePopUp;
class UpgradeSectionButton;

/// The tab and the three cards of the player, or of the workers. The workers' page is locked until there is one.
class CharacterUpgradePage final : public Component {
public:
    CharacterType pageType = CharacterType::Player;
    Ref<CharacterUpgradePopUp> upgradePopUp;
    /// The tab.
    Ref<Image> buttonImage;
    Color pressedColor;
    Color unpressedColor;
    Ref<Object> lockImage;
    /// The body.
    Ref<Object> content;
    /// Raised with a `StatUpgrade`, and with the `CharacterType` to hire.
    Ref<ObjectEvent> upgradeEventListener;
    Ref<ObjectEvent> addCharacterEventListener;
    Ref<UpgradeSectionButton> speedSectionButton;
    /// On the workers' page, a `HireSectionButton`.
    Ref<UpgradeSectionButton> capacitySectionButton;
    Ref<UpgradeSectionButton> workSpeedSectionButton;

    /// The stats of the player, or of the first worker; empty while there is none.
    Ref<CharacterUpgrade> FindCharacterUpgrade() const;
    /// Does nothing without a character.
    void Initialize(Ref<CharacterUpgrade> characterUpgrade);
    void SetSectionButton(UpgradeSectionButton& button, CharacterUpgradeType type) const;
    void RefreshButtons() const;
    void CheckLockState() const;

    void OnActivatePage();
    void OnDeactivatePage() const;
    /// Buys a level of a stat, or a worker. Neither takes more than the wallet holds.
    void SelectedSection(CharacterUpgradeType type) const;
    void AddButton() const;

    /// The name of a stat in analytics events.
    static std::string GetUpgradeTypeStringKey(CharacterUpgradeType type);

private:
    bool CanPay(int price) const;
    void Pay(int price) const;

    Ref<CharacterUpgrade> _cU;
};

} // namespace Game::Orchidia

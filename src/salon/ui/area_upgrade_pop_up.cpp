/*
 * Fills the popup with an area's sections and turns taps into events that carry that area.
 * `Initialize` has to come first, since the handlers use the area and sections it stores. A
 * purchase or a refusal closes the popup, while a preview leaves it open for another try.
 */
#include "salon/ui/area_upgrade_pop_up.h"

#include "framework/managers/feedback_manager.h"
#include "salon/upgrades/area_upgrade_choice.h"

namespace Game::Orchidia {

void AreaUpgradePopUp::Initialize(Ref<ImprovableArea> improvableArea, std::vector<UpgradeSection> sections) {
    _calledImprovableArea = improvableArea;
    _offeredSections = std::move(sections);
    for (std::size_t i = 0; const UpgradeSection& section : _offeredSections) {
        // `at` throws when there are more sections than buttons. With fewer sections, the
        // remaining buttons are left as they are.
        sectionButtons.at(i++)->InitSection(section.sprite, section.extraCurrencyAmount, section.extraStarAmount);
    }
    // Raised last, so that listeners can already read `CalledArea` and `OfferedSections`.
    onInitialized.Raise();
}

void AreaUpgradePopUp::PurchaseSection(int index) {
    // The popup can still be on screen while it closes, and a second tap would otherwise buy
    // again.
    if (IsHiding()) {
        return;
    }
    const UpgradeSection& section = _offeredSections.at(index);
    upgradeEventListener->Raise(
        AreaUpgradeChoice{_calledImprovableArea, section.extraCurrencyAmount, section.extraStarAmount, index});
    Hide();
    PlayTapFeedback();
}

void AreaUpgradePopUp::SelectedPreview(int index) const {
    if (!IsHiding()) {
        previewEventListener->Raise(AreaUpgradePreview{_calledImprovableArea, index});
        PlayTapFeedback();
    }
}

void AreaUpgradePopUp::NonPurchaseButton() {
    if (!IsHiding()) {
        // Only a refusal raises this; a purchase closes the popup without it.
        upgradePopUpDisableEvent->Raise(_calledImprovableArea);
        Hide();
        PlayTapFeedback();
    }
}

} // namespace Game::Orchidia

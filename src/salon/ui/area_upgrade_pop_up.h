#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/events/base_event.h"
#include "salon/areas/area_item.h"
#include "salon/ui/ui_anim.h"

namespace Game::Orchidia {

class ImprovableArea;

/// Shows one choice of an area's upgrade.
class SectionButton final : public Component {
public:
    Ref<Image> sectionImage;
    /// What they say is up to whoever builds the popup.
    Ref<Label> sectionExtraCurrencyText;
    Ref<Label> sectionExtraStarText;

    void InitSection(const Sprite& sprite, int extraMoney, int extraStar) const { sectionImage->sprite = sprite; }
};

/// Lets the player try on the looks of a paid upgrade, and choose one.
class AreaUpgradePopUp final : public UIAnim {
public:
    /// Raised with an `AreaUpgradeChoice`, an `AreaUpgradePreview` and a `Ref<ImprovableArea>`.
    Ref<ObjectEvent> upgradeEventListener;
    Ref<ObjectEvent> previewEventListener;
    Ref<ObjectEvent> upgradePopUpDisableEvent;
    std::vector<Ref<SectionButton>> sectionButtons;
    /// The sections are known.
    Signal<> onInitialized;

    void Initialize(Ref<ImprovableArea> improvableArea, std::vector<UpgradeSection> sections);
    Ref<ImprovableArea> CalledArea() const { return _calledImprovableArea; }
    const std::vector<UpgradeSection>& OfferedSections() const { return _offeredSections; }

    void PurchaseSection(int index);
    void SelectedPreview(int index) const;
    /// Closes without a choice.
    void NonPurchaseButton();

private:
    Ref<ImprovableArea> _calledImprovableArea;
    std::vector<UpgradeSection> _offeredSections;
};

} // namespace Game::Orchidia

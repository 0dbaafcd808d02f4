#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "salon/areas/purchasable_area.h"
#include "salon/upgrades/improvable_upgrade.h"

namespace Game::Orchidia {

class AreaContentControl;
class AreaUpgradeButton;
class EarningGenerator;
class ImprovableArea;
class ZoneController;

/// What an area does to another when it reaches `subState`.
struct ObserverArea {
    ImprovableAreaState subState = ImprovableAreaState::Unlocked;
    Ref<ImprovableArea> observerArea;
    /// On: moves the other area `from` one state `to` another. Off: offers its upgrade.
    bool changeState = true;
    ImprovableAreaState from = ImprovableAreaState::Disable;
    ImprovableAreaState to = ImprovableAreaState::Locked;

    void Inform() const;
};

/// A place that is bought and then upgraded once. It shows the content and the zone of its saved state.
/// Its object also carries an `AreaContentControl`.
class ImprovableArea : public PurchasableArea {
public:
    /// Held while the upgrade popup is open.
    Ref<VirtualCamera> upgradeVirtualCam;
    Ref<EarningGenerator> earningGenerator;
    /// Optional. Reopens the popup of a paid upgrade.
    Ref<AreaUpgradeButton> areaUpgradeButton;
    Ref<ZoneController> zoneController;
    std::vector<ObserverArea> observerAreas;
    /// A section has been chosen.
    Signal<> onUpgradedArea;

    /// Both are set from creation on. Change the state through `OnAreaStateUpdate`.
    std::unique_ptr<ImprovableUpgrade> improvableUpgrade;
    ImprovableAreaState State = ImprovableAreaState::Disable;

    /// Bought, whether upgraded or not.
    bool IsUnlocked() const { return CountsAsUnlocked(State); }
    int GetUpgradeLevel() const final { return improvableUpgrade->GetUpgradeLevel(); }
    /// Throws when the area's item is a plain one.
    const UpgradableAreaItem& UpgradableItem() const;

    /// Reloads the state and shows its content.
    void UpdateArea();
    /// Does nothing unless the area is in `fromState`.
    void OnAreaStateUpdate(ImprovableAreaState fromState, ImprovableAreaState toState);
    void InformObservers() const;
    /// Offers the upgrade. Its zone appears once the area is bought.
    void UpgradeStateControl();
    /// Opens the upgrade popup, unless one is open.
    void OnUpgradeCompleted();

    /// Listeners of the popup's three channels. Each ignores what is not meant for this area.
    void OnUpgradeArea(const std::any& payload);
    void OnPreviewUpgradeArea(const std::any& payload) const;
    void OnUpgradePopUpDisable(const std::any& payload) const;

    /// The name of a section's look in analytics events.
    static std::string GetPreviewStringKey(int previewModelIndex);

protected:
    /// An heir that overrides this calls it first.
    void OnCreate() override;

private:
    void Restore();
    void RestoreZone() const;
    void FinishInterruptedPayment() const;
    void CatchUpObservers() const;
    void OnBought() const;
    void Celebrate(int stars) const;
    bool IsUpgradeOnOffer() const;
    void ShowOwnLook() const;
    void RefreshUpgradeButton() const;
    void ReportLook(int sectionIndex, const std::string& action) const;

    Ref<AreaContentControl> _areaContentControl;
};

} // namespace Game::Orchidia

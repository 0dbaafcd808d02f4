/*
 * Takes an area through its states, from being for sale to bought and upgraded, and keeps the
 * save, the content, the zones and the observing areas in step. State changes go through
 * `OnAreaStateUpdate`, which saves the new state before anything is shown or any observer is told.
 * An upgrade has two halves: payment opens the popup and marks the choice as pending, and the
 * chosen section then raises the level and sets the earnings. Because the game can end between any
 * of these steps, `Restore` runs shortly after creation and picks up what was left undone.
 */
#include "salon/areas/improvable_area.h"

#include "framework/extensions/string_extensions.h"
#include "framework/managers/analytics_manager.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/game_manager.h"
#include "framework/managers/sound_manager.h"
#include "game_shell/ui/menu_manager.h"
#include "salon/areas/area_content_control.h"
#include "salon/areas/area_upgrade_button.h"
#include "salon/areas/zone_controller.h"
#include "salon/camera/camera_manager.h"
#include "salon/care/care_machine.h"
#include "salon/earnings/earning_generator.h"
#include "salon/economy/player_level_manager.h"
#include "salon/ui/area_upgrade_pop_up.h"
#include "salon/upgrades/area_upgrade_choice.h"

namespace Game::Orchidia {
namespace {

using enum ImprovableAreaState;

constexpr float kRestoreDelay = 1;

} // namespace

void ImprovableArea::OnCreate() {
    _areaContentControl = GetComponent<AreaContentControl>();
    // Must exist before `UpdateArea`, which reads the state through it. It also tells
    // `OnAreaStateUpdate` that the area has been created.
    improvableUpgrade = std::make_unique<ImprovableUpgrade>(areaItem, areaItem->upgradeValue);
    UpdateArea();
    RefreshUpgradeButton();
    Countdown(this, kRestoreDelay).InRealTime().Then(this, &ImprovableArea::Restore);
}

const UpgradableAreaItem& ImprovableArea::UpgradableItem() const {
    // Throws `std::bad_cast` if the item is a plain `AreaItem`, so only call this for areas that
    // have an upgrade.
    return dynamic_cast<const UpgradableAreaItem&>(*areaItem);
}

void ImprovableArea::UpdateArea() {
    State = improvableUpgrade->GetEnumType(areaItem->ID, areaItem->initialAreaState);
    _areaContentControl->UpdateContent(State);
    // An area that is not bought yet has no look of its own, so its looks are left alone.
    if (State != Disable && State != Locked) {
        ShowOwnLook();
    }
}

void ImprovableArea::OnAreaStateUpdate(ImprovableAreaState fromState, ImprovableAreaState toState) {
    if (!improvableUpgrade) { // In a closed stage. It finds the new state when it is created.
        ImprovableUpgrade saved(areaItem, areaItem->upgradeValue);
        // Only the save is changed here. This area's own observers are not told;
        // `CatchUpObservers` does that once the area is created.
        if (saved.GetEnumType(areaItem->ID, areaItem->initialAreaState) == fromState) {
            saved.SetEnumType(areaItem->ID, toState);
        }
        return;
    }
    // A change applies only from the state it names, so a repeated one does nothing: a second
    // Locked to Unlocked finds the area already Unlocked. `CatchUpObservers` relies on this when
    // it informs again.
    if (State != fromState || State == toState) {
        return;
    }
    State = toState;
    improvableUpgrade->SetEnumType(areaItem->ID, toState);
    if (State == Unlocked) {
        OnBought();
    }
    UpdateArea();
    InformObservers();
    if (State == Disable || State == Locked) {
        zoneController->ActivateZone(State, true, false);
        FinishInterruptedPayment(); // A save that has lost the area's state still knows what was paid.
    } else {
        zoneController->DisableActiveZone();
    }
}

void ImprovableArea::InformObservers() const {
    for (const ObserverArea& observer : observerAreas) {
        if (observer.subState == State) {
            observer.Inform();
        }
    }
}

void ObserverArea::Inform() const {
    if (changeState) {
        observerArea->OnAreaStateUpdate(from, to);
    } else {
        observerArea->UpgradeStateControl();
    }
}

void ImprovableArea::UpgradeStateControl() {
    // Offering the upgrade again at this point would ask for a second payment.
    if (!areaItem->HasBeenUpgraded()) {
        return; // It has been paid, and only waits for the choice.
    }
    areaItem->SetUpgradableStatus(true);
    // Before the purchase, the upgrade zone would take the place of the zone that sells the area.
    if (State == Unlocked && IsUpgradeOnOffer()) {
        const bool hasLevel = PlayerLevelManager::Instance()->GetLevel() >= UpgradableItem().upgradablePlayerLevel;
        zoneController->ActivateZone(Unlocked, hasLevel, false);
    }
}

void ImprovableArea::OnUpgradeCompleted() {
    // The level has not been raised yet, so the first upgrade reads the choices at index 0.
    const auto& sections = UpgradableItem().GetUpgradeSectionArr(GetUpgradeLevel());
    const auto popUp = MenuManager::Instance()->upgradePanel->GetAreaUpgradePopUp<AreaUpgradePopUp>();
    // Leaves before any flag changes, so without a popup the upgrade is not marked as waiting for
    // a choice.
    if (!popUp) {
        return;
    }
    popUp->Initialize(this, sections);
    // Saved as soon as the popup is up: if the game ends before a section is chosen, the next
    // start shows the upgrade button, and the offer is not made again.
    areaItem->SetHasBeenUpgraded(false);
    areaItem->SetUpgradableStatus(false);
    zoneController->CloseAll();
    CameraManager::Instance()->SetPermanentCamera(upgradeVirtualCam);
}

void ImprovableArea::OnUpgradeArea(const std::any& payload) {
    const auto* choice = std::any_cast<AreaUpgradeChoice>(&payload);
    // Choices for other areas arrive here too and are ignored, as is a payload of another type,
    // for which the cast gives null.
    if (!choice || choice->area != this) {
        return;
    }
    zoneController->JustDisplay();
    // The level is still 0 here, so this call shows the plain look. `ShowOwnLook` has to run again
    // below, once the level and the section are saved.
    OnAreaStateUpdate(Unlocked, Upgraded);
    improvableUpgrade->IncreaseUpgradeLevel();
    improvableUpgrade->SetUpgradedItemIndex(choice->sectionIndex);
    ShowOwnLook();
    // A plain item has no earnings to save and is passed over, where `UpgradableItem` would throw.
    if (const auto* item = dynamic_cast<const UpgradableAreaItem*>(areaItem.get())) {
        item->SetEarningAmounts(choice->moneyEarning, choice->starEarning);
    }
    areaItem->SetUpgradableStatus(false);
    areaItem->SetHasBeenUpgraded(true);
    RefreshUpgradeButton();
    Celebrate(areaItem->upgradeStar);
    onUpgradedArea.Raise();
    ReportLook(choice->sectionIndex, "buy");
}

void ImprovableArea::OnPreviewUpgradeArea(const std::any& payload) const {
    const auto* preview = std::any_cast<AreaUpgradePreview>(&payload);
    if (preview && preview->area == this) {
        _areaContentControl->upgradeContentControl->UpdateUpgradeContent(preview->sectionIndex);
        ReportLook(preview->sectionIndex, "show");
    }
}

void ImprovableArea::OnUpgradePopUpDisable(const std::any& payload) const {
    const auto* area = std::any_cast<Ref<ImprovableArea>>(&payload);
    if (area && *area == this) {
        // The button appears if the popup closed without a choice, and `ShowOwnLook` puts back the
        // area's real look after any preview.
        RefreshUpgradeButton();
        CameraManager::Instance()->TurnInitialCamera();
        ShowOwnLook();
    }
}

std::string ImprovableArea::GetPreviewStringKey(int previewModelIndex) {
    switch (previewModelIndex) {
        case 1: return "_blue";
        case 2: return "_yellow";
        default: return "_purple";
    }
}

void ImprovableArea::Restore() {
    // The order matters: finishing a payment may change the state, and the zone must be set up for
    // the state that results.
    CatchUpObservers();
    FinishInterruptedPayment();
    RestoreZone();
}

void ImprovableArea::RestoreZone() const {
    if (State == Unlocked && IsUpgradeOnOffer()) {
        zoneController->ActivateZone(Unlocked, true, false);
    } else if (State == Disable || State == Locked) {
        const bool animate = GameManager::Instance()->HasSessionJustStarted();
        zoneController->ActivateZone(State, animate, State == Disable);
        // Without the animation, nothing else here would bring the zone to its full size.
        if (!animate) {
            zoneController->ShowActiveZoneAtFullSize();
        }
    }
}

// The game may have ended between a payment's last dollar and its completion.
void ImprovableArea::FinishInterruptedPayment() const {
    // Only two payments can be open: the purchase of a locked area, and an upgrade that is on
    // offer.
    if (State != Locked && !(State == Unlocked && IsUpgradeOnOffer())) {
        return;
    }
    const ImprovableAreaState paidFor = State == Locked ? Unlocked : Upgraded;
    // Saves the amount already paid once more and adds nothing to it, so the player is not charged
    // again. Nothing paid means nothing to finish.
    if (const int paid = GetPaidAmount(paidFor); paid > 0) {
        SavePaidAmount(paidFor, paid);
    }
}

// Or between saving a new state and telling the observers, which nobody else would ever put up for sale.
void ImprovableArea::CatchUpObservers() const {
    // An area still in its initial state has made no change that its observers could have missed.
    if (State == areaItem->initialAreaState) {
        return;
    }
    for (const ObserverArea& observer : observerAreas) {
        const ImprovableArea& other = *observer.observerArea;
        // In a closed stage, the other area has not been created yet.
        const bool wasOffered =
            other.areaItem->UpgradableStatus() || (other.IsUnlocked() && other.GetUpgradeLevel() > 0);
        const bool wasReached = observer.subState == State || (observer.subState == Unlocked && IsUnlocked());
        // A state change can be repeated freely, since the observer ignores one that does not
        // start from its current state. An offer has no such guard, so it is repeated only if the
        // other area is neither on offer nor already upgraded.
        if (wasReached && (observer.changeState || !wasOffered)) {
            observer.Inform();
        }
    }
}

void ImprovableArea::OnBought() const {
    if (dynamic_cast<const CareMachine*>(this)) {
        zoneController->JustDisplay();
        Celebrate(areaItem->purchaseStar);
    }
    if (IsUpgradeOnOffer()) {
        zoneController->ActivateUpgradeZone();
    }
    if (!areaItem->stageType.empty()) {
        const std::string currency(EnumName(areaItem->purchaseCurrencyType));
        AnalyticsManager::Instance()->SendEvent({areaItem->stageType, areaItem->ID, "unlock", currency, "complete"});
    }
}

void ImprovableArea::Celebrate(int stars) const {
    earningGenerator->ScatterStars(stars);
    SoundManager::Instance()->PlaySound(SoundSlot::kAreaChange);
    FeedbackManager::Instance()->GenerateHaptic(HapticType::SoftImpact);
}

bool ImprovableArea::IsUpgradeOnOffer() const {
    // Only the first upgrade is ever offered: at level 1 the answer is no, even if the saved flag
    // still says yes.
    return GetUpgradeLevel() <= 0 && areaItem->UpgradableStatus();
}

void ImprovableArea::ShowOwnLook() const {
    const UpgradeContentControl& looks = *_areaContentControl->upgradeContentControl;
    if (GetUpgradeLevel() > 0) {
        // The section chosen, not the level, picks the look: an area at level 1 whose third
        // section was chosen shows index 2.
        looks.UpdateUpgradeContent(improvableUpgrade->GetUpgradedItemIndex());
    } else {
        looks.ShowPlainContent();
    }
}

void ImprovableArea::RefreshUpgradeButton() const {
    if (areaUpgradeButton) {
        // The button is there only while a paid upgrade waits for its choice.
        areaUpgradeButton->GetObject().SetActive(!areaItem->HasBeenUpgraded());
    }
}

void ImprovableArea::ReportLook(int sectionIndex, const std::string& action) const {
    // Only care machines are reported. Section 1 gives the care type in lower case followed by
    // "_blue".
    if (const auto* machine = dynamic_cast<const CareMachine*>(this)) {
        const std::string look =
            StringExtensions::ToLower(EnumName(machine->careType)) + GetPreviewStringKey(sectionIndex);
        AnalyticsManager::Instance()->SendEvent({areaItem->stageType, look, "other", "free", action});
    }
}

} // namespace Game::Orchidia

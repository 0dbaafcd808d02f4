/*
 * Loads a building's record, shows the objects and zones that belong to it, and updates them when
 * the building goes up for sale or gains a level. The record leads: the scene's flags only seed a
 * new one and mirror it from then on. `LoadData` must run before `UpdateObjects` and
 * `UpdateZones`, which read the record without a check. Changes go into the record first and reach
 * the view afterwards, through the opener and the drop zone.
 */
#include "arcade_idle/buildings/building.h"

#include "arcade_idle/buildings/building_feedbacks.h"
#include "arcade_idle/buildings/building_upgrade_popup.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "engine/graphics/sprite_renderer.h"

namespace VeskStudio::ArcadeIdleSystem {

void Building::OnEnable() {
    Opener().onFinishOpenings.Connect(this, &Building::OnFinishOpenings);
    if (dropZone) {
        dropZone->listener = this;
    }
}

void Building::OnStart() {
    if (spriteRenderer && buildingItem->icon) {
        spriteRenderer->sprite = buildingItem->icon;
    }
    if (!persistData) {
        LoadData();
    }
    UpdateObjects(true);
    UpdateZones(true);
    // Once the rest of the scene has started too.
    CallAfter(0, [this] { CatchUp(); });
}

void Building::OnDisable() {
    // Tests the field instead of calling `Opener()`, which could add a component while the object
    // is being disabled.
    if (_opener) {
        _opener->onFinishOpenings.Disconnect(this, &Building::OnFinishOpenings);
    }
    if (dropZone) {
        dropZone->listener = nullptr;
    }
}

// Looks the opener up on first use and adds a `DefaultOpener` if the object has none, so callers
// can rely on getting one.
BaseOpener& Building::Opener() {
    if (!_opener) {
        _opener = GetComponent<BaseOpener>();
    }
    if (!_opener) {
        _opener = GetObject().AddComponent<DefaultOpener>();
    }
    return *_opener;
}

// A missing record is made from the scene's flags, and one without an item gets this building's.
// Both then take the remote config, while a bound record is used as it is.
void Building::LoadData() {
    persistData = IdleInventory::GetBuildingData(buildingItem);
    if (!persistData) {
        persistData = std::make_shared<BuildingPersistData>(isAvailable, isUnlocked, buildingItem);
        LoadRemoteConfig();
    } else if (!persistData->Item()) {
        // The inventory binds only the buildings on its list, and an unbound record has no price.
        persistData->SetItem(buildingItem);
        LoadRemoteConfig();
    }
    // Must run before the flags are overwritten: an unlocked record beside a locked scene flag
    // means an earlier purchase. A repeated load finds both true, and the `||` keeps the first
    // answer.
    _wasBought = _wasBought || (persistData->unlocked && !isUnlocked);
    isAvailable = persistData->available;
    isUnlocked = persistData->unlocked;
    if (isUnlocked) {
        IdleInventory::UpdateUnlockedBuildings(this);
    }
    _currentState = isUnlocked ? State::Idle : State::UnderConstruction;
    if (dropZone) {
        dropZone->SetBuildingData(persistData);
    }
}

void Building::LoadRemoteConfig() {
    IdleInventory::CombineBuildingRemoteConfigs(persistData);
}

void Building::SaveData() {
    IdleInventory::SaveData(persistData, DataKey());
}

bool Building::IsMantadoryWaitZoneFilled() const {
    return waitZone && waitZone->zoneAction.zoneState == ZoneState::ReadyForAction;
}

// Until the record has loaded, the item's own cost answers.
int Building::GetRemainingAmount() const {
    return (persistData ? persistData->cost : buildingItem->cost).RemainingAmount();
}

const IdleLevelUpgrade* Building::SpeedTrack() const {
    return persistData ? persistData->GetUpgradeBy(BuildingUpgradeType::ProduceDuration) : nullptr;
}

const BuildingLevelUpgradeObjects* Building::CurrentLevelUpgradeObjects() const {
    const IdleLevelUpgrade* track = SpeedTrack();
    if (!track || levelUpgradeObjects.empty()) {
        return nullptr;
    }
    // With three looks, levels 0 to 2 pick their own and level 5 still picks index 2.
    return &levelUpgradeObjects[std::min<std::size_t>(track->level, levelUpgradeObjects.size() - 1)];
}

void Building::UpdateObjects(bool isFirstLoad) {
    const bool animated = !isFirstLoad;
    for (const auto& [openObjects, hideObjects] : buildingObjects) {
        if (persistData->unlocked) {
            Opener().ShowObjects(animated, openerMethod, dirtyPoofParticle, openObjects, openObjects);
            Opener().HideObjects(animated, hideObjects);
        } else {
            Opener().HideObjects(animated, openObjects);
            Opener().ShowObjects(animated, openerMethod, dirtyPoofParticle, {}, hideObjects);
        }
    }
    UpdateLevelObjects(animated);
    // With no objects there is no opening to report its end, and the state would stay at
    // `OpenAnimating`.
    if (animated && buildingObjects.empty() && _currentState == State::OpenAnimating) {
        OnFinishOpenings();
    }
}

void Building::UpdateLevelObjects(bool animated) {
    const BuildingLevelUpgradeObjects* current = CurrentLevelUpgradeObjects();
    // A current look implies a track, so the level can be read here. Level 0 needs no change, as
    // the first look is the one built active.
    if (!current || SpeedTrack()->level == 0) {
        return;
    }
    // Hiding leaves an object at no size, so it must spare the new look and those still to come.
    for (const BuildingLevelUpgradeObjects& look : levelUpgradeObjects) {
        // A copy, so that the erasing leaves the configured look intact.
        Objects outdated = look.objects;
        std::erase_if(outdated, [&](const Ref<Object>& object) {
            return !object->IsActiveSelf() || std::ranges::count(current->objects, object) > 0;
        });
        // Both pointers lie in the same vector, so this compares levels: with look 2 current,
        // looks 0 and 1 shrink away animated, and anything active in look 3 goes at once.
        Opener().HideObjects(animated && &look < current, outdated);
    }
    Opener().ShowObjects(animated, openerMethod, dirtyPoofParticle, {}, current->objects);
}

void Building::UpdateZones(bool isFirstLoad, std::function<void()> onComplete) {
    const bool unlocked = persistData->unlocked;
    if (waitZone && onComplete && !isFirstLoad && unlocked) {
        // Wraps the caller's callback, so the wait zone opens only after the drop zone is done and
        // the callback has run. Without a callback, or on the first load, the zone is switched at
        // once.
        onComplete = [this, first = std::move(onComplete)] {
            first();
            Opener().ShowObjects(true, openerMethod, dirtyPoofParticle, {}, {waitZone->GetObject()});
        };
    } else if (waitZone) {
        waitZone->GetObject().SetActive(unlocked);
    }

    if (dropZone) {
        // Neither the zone's hiding nor the building's may end it.
        const bool isClose = !persistData->available || unlocked;
        Engine::StartRoutine(
            this, dropZone->UpdateFields(isFirstLoad, Opener().showItemDuration, isClose, std::move(onComplete)));
    } else if (onComplete) {
        // Without a drop zone there is nothing to wait for. Leaving this out would keep an
        // upgrade's new look from appearing.
        onComplete();
    }

    if (buildingUpgradePopup) {
        const IdleLevelUpgrade* track = SpeedTrack();
        buildingUpgradePopup->GetObject().SetActive(unlocked && track && !track->IsMaxLevel());
    }
}

void Building::MakeAvailable() {
    // Another building's purchase can get here before this one's `OnStart`, which then finds the
    // record and does not load it again.
    if (!persistData) {
        LoadData();
    }
    isAvailable = persistData->available = true;
    UpdateZones(false);
    SaveData();
    if (buildingFeedbacks && dropZone) {
        buildingFeedbacks->ShowArrowAndCamTransition(dropZone->GetTransform(), dropZone->GetTransform());
    }
}

void Building::CheckNextBuildings() const {
    for (const Ref<Building>& next : nextBuildings) {
        next->MakeAvailable();
    }
}

void Building::UpgradeLevel(BuildingUpgradeType upgradeType, const std::function<void()>& complete) {
    IdleLevelUpgrade* track = persistData ? persistData->GetUpgradeBy(upgradeType) : nullptr;
    // The order counts: the next slot's cost is read only once a next level is known to exist.
    if (!track || track->IsMaxLevel() || !IdleInventory::CanBuy(track->NextUpgradeSlot()->cost.amount)) {
        return;
    }
    // Taken before the level rises, because the index would then point past the slot being bought.
    // The reference is used again after the upgrade, so that call must leave the list's storage in
    // place.
    Cost& cost = track->list[track->level].cost;
    persistData->UpgradeLevel(upgradeType);
    cost.paidAmount = cost.amount;
    // Comes after both the level and its payment are in the record, so they are saved together.
    SaveData();
    IdleInventory::SpendMoney(cost.amount);
    // The new look waits for the drop zone to finish, as it is shown from the callback.
    UpdateZones(false, [this] { UpdateObjects(false); });
    IdleInventory::OnBuildingLevelUpgrade(this);
    if (complete) {
        complete();
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

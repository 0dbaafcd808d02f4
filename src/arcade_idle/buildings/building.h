#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arcade_idle/buildings/opener.h"
#include "arcade_idle/records/building_persist_data.h"
#include "arcade_idle/records/save_remote_data.h"
#include "arcade_idle/zones/drop_zone.h"

namespace Engine {
class Animator;
class Renderer;
class SpriteRenderer;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

class BuildingFeedbacks;
class BuildingUpgradePopup;

/// What the purchase of a building shows, and what it takes away.
struct BuildingObjects {
    Objects openObjects;
    Objects hideObjects;
};

/// The look of a building at one level.
struct BuildingLevelUpgradeObjects {
    Objects objects;
    Ref<Animator> modelAnimator = {};
};

/// A place that the player buys by standing in its drop zone, with money or rewarded activations, and then upgrades.
class Building : public Component, public ISaveRemoteData, public IDropZone {
public:
    enum class State { UnderConstruction, OpenAnimating, Idle, Started, Working, Finished };

    /// What a new player finds. From the start on they mirror the record.
    bool isAvailable = false;
    bool isUnlocked = false;
    /// Whether a crafter works only while someone waits in its wait zone.
    bool hasMandatoryWaitZone = false;
    /// About how many seconds a payment takes.
    float spendDuration = 0.05f;
    Ref<BuildingItem> buildingItem;
    ProduceMethod produceMethod = ProduceMethod::JumpOut;
    OpenerMethod openerMethod = OpenerMethod::ScaleUpDown;

    /// All optional.
    Ref<BuildingFeedbacks> buildingFeedbacks;
    Ref<BuildingUpgradePopup> buildingUpgradePopup;
    /// Shows the item's icon.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ParticleSystem> dirtyPoofParticle;
    Ref<DropZone> dropZone;
    /// Shown once the building is bought.
    Ref<Zone> waitZone;

    /// Raised when it is bought with money, but not with rewarded activations.
    Signal<> onUnlocked;
    /// Put up for sale by this one's purchase.
    std::vector<Ref<Building>> nextBuildings;
    std::vector<BuildingObjects> buildingObjects;
    /// By level of the `ProduceDuration` track, from 0. Build all but the first inactive, and at full size.
    std::vector<BuildingLevelUpgradeObjects> levelUpgradeObjects;
    /// Null until it has loaded.
    std::shared_ptr<BuildingPersistData> persistData;

    State CurrentState() const { return _currentState; }
    bool IsMantadoryWaitZoneFilled() const;
    /// The money that it still costs.
    int GetRemainingAmount() const;
    /// Null without a `ProduceDuration` track or without looks. Levels past the last look keep that one.
    const BuildingLevelUpgradeObjects* CurrentLevelUpgradeObjects() const;

    /// Puts it up for sale, for good.
    void MakeAvailable();
    /// Puts `nextBuildings` up for sale.
    void CheckNextBuildings() const;
    /// Buys the track's next level and then calls `complete`, unless there is none or the money is short.
    void UpgradeLevel(BuildingUpgradeType upgradeType, const std::function<void()>& complete = {});
    /// For the inventory's channel.
    virtual void OnBuildingLevelUpgrade(const std::any& building) {}

    /// Starts a payment, or counts a rewarded activation.
    void DropZoneHandle(Ref<DropZone> zone) override;
    /// Pays in steps, each saved, until the building is bought or the character leaves the zone.
    Routine SpendMoney(Ref<DropZone> zone);

    /// Shows what belongs to the record's state and level: at once for the first load, and otherwise animated.
    void UpdateObjects(bool isFirstLoad);
    /// The same for the zones and the upgrade popup. `onComplete` comes when the drop zone is done.
    void UpdateZones(bool isFirstLoad, std::function<void()> onComplete = {});
    void OnFinishOpenings() { _currentState = State::Idle; }

    std::string DataKey() const override { return buildingItem->id; }
    void SaveData() override;
    void LoadData() override;
    void LoadRemoteConfig() override;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

protected:
    void SetCurrentState(State state) { _currentState = state; }

private:
    BaseOpener& Opener();
    const IdleLevelUpgrade* SpeedTrack() const;
    void UpdateLevelObjects(bool animated);

    void PayStep(const DropZone& zone, int step);
    void CountRewardedActivation();
    /// Each unlocks the building if its price is met, saves, and shows the result.
    void SettleMoney();
    void SettleRewards();
    void Unlock();
    void ShowPurchase();
    void SendPurchaseEvent(const std::string& key) const;
    /// Completes a purchase that the last run, or a price that has since been lowered, left halfway.
    void CatchUp();

    Ref<BaseOpener> _opener;
    State _currentState = State::UnderConstruction;
    Task _payment;
    /// Whether it was bought in an earlier run, rather than given by the scene.
    bool _wasBought = false;
};

} // namespace VeskStudio::ArcadeIdleSystem

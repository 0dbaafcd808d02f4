#pragma once

#include <map>
#include <vector>

#include "arcade_idle/offers/reward_offer.h"
#include "arcade_idle/records/save_remote_data.h"

namespace Engine {
class VirtualCamera;
}

namespace VeskStudio::ArcadeIdleSystem {

/// Brings the reward offers into the level once the onboarding is done. The camera visits each type once per player.
class RewardOfferManager final : public Component, public ISaveRemoteData {
public:
    Ref<VirtualCamera> virtualCam;
    /// Without any, offers appear where they were built.
    std::vector<Ref<Transform>> spawnPoints;
    /// `RewardOffer& offer = manager->rewardOffers[type];` adds one.
    std::map<RewardOfferType, RewardOffer> rewardOffers;
    std::map<RewardOfferType, RewardOfferData> persistData;

    /// Picks a spawn point: another than the last, if there is one. Empty when there are none.
    Ref<Transform> RandomPoint();
    /// Shows the permanent offers.
    void ShowNoneConsumables();
    /// Starts the others' cycles.
    void SetRepeatedOffers();
    /// Shows the offer after `wait` seconds, and from then on hides and shows it in turn.
    Routine ShowRandomOffer(RewardOfferType type, Ref<RewardOffer> offer, float wait);
    /// For the onboarding's channel.
    void OnOnboardingDone();

    std::string DataKey() const override { return "RewardTutorials"; }
    void SaveData() override;
    void LoadData() override;
    void LoadRemoteConfig() override {}

private:
    void OnStart() override;

    void Introduce(RewardOfferType type, const RewardOffer& offer);

    Ref<Transform> _currentSpawnPoint;
    /// Between the start and the first offers.
    bool _awaitsOnboarding = false;
};

} // namespace VeskStudio::ArcadeIdleSystem

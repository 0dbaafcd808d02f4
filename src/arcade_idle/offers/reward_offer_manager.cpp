/*
 * Runs the life of the offers from load to display. `OnStart` restores what each type has already
 * shown, connects the offers and hides the passing ones; nothing more happens until the onboarding
 * is done. Then permanent offers appear for good, and each of the others gets its own endless
 * routine. The routines share the last spawn point and the saved flags, which `Introduce` checks
 * at every appearance.
 */
#include "arcade_idle/offers/reward_offer_manager.h"

#include "arcade_idle/onboarding/onboarding.h"
#include "arcade_idle/records/attempt.h"
#include "engine/storage/save_store.h"
#include "framework/extensions/list_extensions.h"
#include "framework/managers/persist_manager.h"
#include "framework/save/idle_files.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kTourSeconds = 1;

std::string FilePath() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Offers);
}

} // namespace

void RewardOfferManager::OnStart() {
    LoadData();
    for (auto& [type, offer] : rewardOffers) {
        offer.Init();
        if (!offer.isNoneConsumable) {
            offer.Show(false);
        }
    }
    // Set before the check, because `OnOnboardingDone` does nothing without it.
    _awaitsOnboarding = true;
    if (PersistManager::Instance()->IsOnboardingDone()) {
        OnOnboardingDone();
    }
}

void RewardOfferManager::OnOnboardingDone() {
    // Clearing the flag as it is read lets a second signal pass without starting a second routine
    // for each offer.
    if (std::exchange(_awaitsOnboarding, false)) {
        ShowNoneConsumables();
        SetRepeatedOffers();
    }
}

void RewardOfferManager::LoadData() {
    // The emptied map also serves as the fallback handed to `Load`.
    persistData.clear();
    Attempt("Loading the offers",
            [this] { persistData = SaveStore::Current().Load(DataKey(), persistData, FilePath()); });
    for (const auto& [type, name] : Enumerators<RewardOfferType>()) {
        // Adds a default entry for a type that the save lacks, and leaves loaded entries as they
        // are.
        persistData.try_emplace(type);
    }
}

void RewardOfferManager::SaveData() {
    Attempt("Saving the offers", [this] { SaveStore::Current().Save(DataKey(), persistData, FilePath()); });
}

void RewardOfferManager::ShowNoneConsumables() {
    for (const auto& [type, offer] : rewardOffers) {
        if (offer.isNoneConsumable) {
            offer.Show(true);
            Introduce(type, offer);
        }
    }
}

void RewardOfferManager::SetRepeatedOffers() {
    for (auto& [type, offer] : rewardOffers) {
        if (!offer.isNoneConsumable) {
            StartRoutine(ShowRandomOffer(type, offer, offer.spawnDuration));
        }
    }
}

// With a `wait` of 5, a `hideDuration` of 60 and a `repeatDuration` of 30, the offer shows at 5 s,
// hides at 65 s and is back at 95 s.
Routine RewardOfferManager::ShowRandomOffer(RewardOfferType type, Ref<RewardOffer> offer, float wait) {
    co_await Seconds(wait);
    while (true) {
        if (const Ref<Transform> point = RandomPoint()) {
            Transform& transform = offer->offerObject->GetTransform();
            // Takes only x and z from the point, so the object keeps the height it was built at.
            transform.SetPosition({point->Position().x, transform.Position().y, point->Position().z});
        }
        offer->Show(true);
        Introduce(type, *offer);
        co_await Seconds(offer->hideDuration);
        offer->Show(false);
        co_await Seconds(offer->repeatDuration);
    }
}

Ref<Transform> RewardOfferManager::RandomPoint() {
    std::vector<Ref<Transform>> others = spawnPoints;
    // The last point may have been given to another offer, so two offers placed in a row differ
    // too. With a single point nothing is left here, and that point is returned again.
    std::erase(others, _currentSpawnPoint);
    if (!others.empty()) {
        _currentSpawnPoint = ListExtensions::RandomElement(others);
    }
    return _currentSpawnPoint;
}

void RewardOfferManager::Introduce(RewardOfferType type, const RewardOffer& offer) {
    // The flag is set before `SaveData`, so that the save contains it, and it stays set even when
    // there is no onboarding instance to move the camera.
    if (std::exchange(persistData[type].didCamTransitionShown, true)) {
        return;
    }
    SaveData();
    if (const auto onboarding = Onboarding::ExistingInstance()) {
        onboarding->items->camController->StartOnboarding(offer.offerObject->GetTransform(), kTourSeconds);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

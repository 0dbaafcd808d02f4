/*
 * Runs one delivery: the order triggers the drive, the arrival fills the storage, and after a wait
 * the truck leaves and the area's countdown starts again.
 */
#include "salon/supplies/truck.h"

#include "salon/supplies/storage.h"
#include "salon/supplies/truck_area.h"

namespace Game::Orchidia {
namespace {

constexpr float kUnloadingSeconds = 2;

} // namespace

void Truck::OutOfStock(int itemAmount) {
    ActivateAniamte();
    _resourceItemAmount = itemAmount;
    truckAnimator->SetTrigger(OutOfStackAnimKey);
}

void Truck::TruckReadyUnloadingProcess() {
    // Fills up to the ordered amount: with 3 items left and 8 ordered, 5 are made; with 8 or more,
    // none.
    for (int i = targetStorage->GetResourceItemAmount(); i < _resourceItemAmount; ++i) {
        targetStorage->Collect(resourceItemTemplate.Instantiate(itemSpawnPoint)->GetTransform());
    }
    Countdown(this, kUnloadingSeconds).InRealTime().Then(this, &Truck::TruckUnloaded);
}

void Truck::TruckUnloaded() const {
    truckAnimator->SetTrigger(GoAway);
    truckArea->StartDeliveryCountdown();
}

} // namespace Game::Orchidia

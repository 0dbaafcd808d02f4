#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class Storage;
class TruckArea;

/// Drives in, tops its storage up, and drives off. It sits on its animator's object, to hear the arrival.
class Truck final : public Component {
public:
    static constexpr const char* OutOfStackAnimKey = "OutOfStock";
    static constexpr const char* GoAway = "GoAway";

    Ref<Animator> truckAnimator;
    Ref<TruckArea> truckArea;
    Ref<Transform> itemSpawnPoint;
    Template<Object> resourceItemTemplate;
    Ref<Storage> targetStorage;
    /// Where workers stand to fetch items.
    Ref<Transform> truckResourceItemPoint;

    /// Sets off to bring the storage up to `itemAmount`.
    void OutOfStock(int itemAmount);
    /// The truck has arrived.
    void TruckReadyUnloadingProcess();
    void TruckUnloaded() const;
    void ActivateAniamte() const { truckAnimator->SetEnabled(true); }

    static void Describe(auto& type) { type.Method("TruckReadyUnloadingProcess", &Truck::TruckReadyUnloadingProcess); }

private:
    int _resourceItemAmount = 0;
};

} // namespace Game::Orchidia

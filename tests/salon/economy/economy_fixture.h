#pragma once

#include "engine/storage/save_store.h"
#include "salon/areas/zone_controller.h"
#include "tests/salon/test_salon.h"

namespace Game::Orchidia {

/// The test salon, with what tests of money, levels and popups need.
class EconomyTest : public SalonTest {
protected:
    static int Dollars();
    static SaveStore& Saves() { return SaveStore::Current(); }
    /// Active, and at full size.
    static bool IsSeen(Ref<Object> zone);
    /// The active object whose path ends like this: "Section1/Pick". Empty when there is none.
    static Ref<Object> Shown(std::string_view path);

    /// Runs until the areas have been restored, and no level-up and no camera show is left.
    void Settle();
    void GainLevels(int count);
    /// Stands in the zone for as long as a payment takes, and leaves.
    void PayAt(Ref<Object> zone);
    void TapAt(Vec2 screenPoint);
    void Tap(Ref<Object> element);
};

} // namespace Game::Orchidia

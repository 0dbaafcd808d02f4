#pragma once

#include "salon/earnings/force_direct.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Throws an area's bills and stars.
class EarningGenerator final : public Component {
public:
    Ref<Transform> dropPoint;
    ForceDirect moneyForceDirection = ForceDirect::Y;

    /// The bills stay on the floor until the player picks them up.
    void ScatterMoney(int moneyAmount) const;
    /// The stars fly to the HUD as soon as they have landed.
    void ScatterStars(int amount) const;
};

} // namespace Game::Orchidia

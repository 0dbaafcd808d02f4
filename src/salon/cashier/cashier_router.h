#pragma once

#include "salon/core/character_router.h"
#include "salon/core/salon_types.h"

namespace Game::Orchidia {

/// Routes the cashier.
class CashierRouter final : public CharacterRouter<CashierState> {
public:
    /// The cashier's place at the reception for the target `Idle`, and none for any other.
    Ref<Transform> GetTargetPoint() const;
};

} // namespace Game::Orchidia

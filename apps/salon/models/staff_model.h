#pragma once

#include <vector>

#include "apps/common/character/character_rig.h"
#include "salon/care/care_type.h"

namespace Game::Orchidia {

enum class StaffRole { Player, Worker, Cashier };

/// Someone who works in the salon, with `StaffController` on the rig's animator.
struct StaffModel {
    /// The tools of one care, hidden, in the hands.
    struct Tools {
        CareType careType;
        std::vector<Ref<Object>> objects;
    };

    CharacterRig rig;
    /// One entry for each care type; none for the cashier.
    std::vector<Tools> gadgets;
};

/// Workers wear one uniform, and differ in skin and hair by `variant`, which may be any number.
StaffModel AddStaffModel(Object& parent, StaffRole role, int variant = 0);

} // namespace Game::Orchidia

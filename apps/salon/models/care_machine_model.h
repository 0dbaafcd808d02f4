#pragma once

#include <vector>

#include "apps/salon/models/care_layout.h"
#include "apps/salon/models/looks.h"
#include "engine/animation/animator.h"

namespace Game::Orchidia {

/// A care machine as it is seen. It is about 2.2 wide, 2 deep and up to 2.4 tall, with its front to -z.
struct CareMachineModel {
    Looks looks;
    /// Moves whichever look is shown, on the triggers "Idle", "Waiting" and "Care".
    Ref<Animator> animator;
    /// Hidden; show it while a care runs, for snippets, bubbles, steam and the like.
    Ref<Object> particle;
    /// On the floor in front. A customer who stands here and faces its way hops into the seat when its pose begins.
    Ref<Transform> seat;
    /// On the floor at the +x side, facing the customer.
    Ref<Transform> workPoint;
    /// In the parent's space.
    std::vector<Bounds> obstacles;
};

/// Adds the machine on the parent's origin.
CareMachineModel AddCareMachineModel(Object& parent, CareType care);

} // namespace Game::Orchidia

#pragma once

#include "salon/core/character_router.h"
#include "salon/core/salon_types.h"

namespace Game::Orchidia {

class Worker;

/// Routes the worker on its object.
class WorkerRouter final : public CharacterRouter<WorkerState> {
public:
    /// The place of the target state, which also becomes the worker's `targetPoint`. Asking takes an idle point on the
    /// way to rest, and gives it up on the way to a machine.
    Ref<Transform> GetTargetPoint();

private:
    void OnCreate() override;

    Ref<Transform> FindTargetPoint() const;

    Ref<Worker> _worker;
};

} // namespace Game::Orchidia

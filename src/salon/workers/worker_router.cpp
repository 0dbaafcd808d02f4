/*
 * Turns the router's target state into a place to walk to and stores it as the worker's
 * `targetPoint`. For rest and care it also moves the worker in the scene hierarchy, which is how
 * idle points are taken and freed.
 */
#include "salon/workers/worker_router.h"

#include "salon/core/map_management.h"
#include "salon/supplies/trash.h"
#include "salon/supplies/truck.h"
#include "salon/workers/worker.h"
#include "salon/workers/worker_manager.h"

namespace Game::Orchidia {

Ref<Transform> WorkerRouter::GetTargetPoint() {
    return _worker->targetPoint = FindTargetPoint();
}

void WorkerRouter::OnCreate() {
    _worker = GetComponentInParent<Worker>();
}

Ref<Transform> WorkerRouter::FindTargetPoint() const {
    const WorkerManager& manager = *WorkerManager::Instance();
    switch (GetTargetState()) {
        case WorkerState::Idle: {
            const Ref<Transform> idlePoint = manager.GetAvailableIdlePoint();
            _worker->GetTransform().SetParent(idlePoint);
            return idlePoint;
        }
        case WorkerState::Care:
            _worker->GetTransform().SetParent(manager.GetTransform());
            // Needs a target work area, which `Worker::ReadyForWorkArea` checks before it routes
            // to Care.
            return _worker->GetTargetWorkArea()->GetWorkPoint();
        // Truck and trash leave the parent alone, so an idle point stays taken until the worker
        // heads for its machine.
        case WorkerState::Stack: return MapManagement::Instance()->truck->truckResourceItemPoint;
        case WorkerState::Unstack: return MapManagement::Instance()->trash->trashPoint;
        case WorkerState::Walking: break;
    }
    return {};
}

} // namespace Game::Orchidia

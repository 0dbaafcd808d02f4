#pragma once

#include "arcade_idle/prelude.h"
#include "engine/spline/spline_follower.h"

namespace VeskStudio::ArcadeIdleSystem {

class ResourceItem;
class TileMachine;

/// Carries one item at a time through a conveyor machine.
class MachineSlot final : public Component {
public:
    /// Moves this object.
    Ref<SplineFollower> splineController;

    void Init(Ref<TileMachine> tileMachine);
    bool IsCarrying() const { return static_cast<bool>(_resourceItem); }
    /// Sets out from the start of the path.
    void StartSpline(float speed, Ref<ResourceItem> resItem);

    /// The scene binds these to points of the path.
    void CraftItem();
    void TriggerMachineAnimation() const;
    /// Lets the item jump off as soon as there is room, and goes back to the start.
    void DropToOutputStorage();
    /// Stores the item without a jump, as soon as there is room. Bind `TileMachine::DecreaseItemCount` with it.
    void AddResourceItem();

private:
    Routine Unload(bool withJump);

    Ref<ResourceItem> _resourceItem;
    Ref<TileMachine> _tileMachine;
    Task _unloading;
};

} // namespace VeskStudio::ArcadeIdleSystem

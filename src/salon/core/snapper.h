#pragma once

#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class InteractionZone;

/// A character that interaction zones react to. Only the player is one.
class ISnapper {
public:
    virtual ~ISnapper() = default;

    /// Has the zone told, once, when the character next stands still.
    virtual void Subscribe(Ref<InteractionZone> interactionZone) = 0;
    virtual void Unsubscribe() = 0;
    /// Slides onto the point and turns its way, over `snapSensitivity` seconds.
    virtual void Snap(Ref<Transform> snapPoint, float snapSensitivity) = 0;
    virtual Object& SceneObject() const = 0;
    virtual MovementState GetMovementState() const = 0;
};

} // namespace Game::Orchidia

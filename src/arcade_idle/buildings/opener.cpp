/*
 * Hands the opening and closing of objects to `ItemAnimation` with this component's timing, and
 * raises `onFinishOpenings` from the callback that goes with an opening.
 */
#include "arcade_idle/buildings/opener.h"

namespace VeskStudio::ArcadeIdleSystem {

void BaseOpener::ShowObjects(bool animated, OpenerMethod openerMethod, Ref<ParticleSystem> particle,
                             const Objects& jumpObjects, const Objects& objects) {
    const float duration =
        openerMethod == OpenerMethod::TransformUpRotate ? showItemDurationJumpObject : showItemDuration;
    // The component may be gone by the time the animation ends, so the callback tests its
    // reference before raising the signal.
    const auto finish = [self = Ref(this)] {
        if (self) {
            self->onFinishOpenings.Raise();
        }
    };
    ItemAnimation::ShowObjects(animated, canRandomizeDuration, duration, finish, openerMethod, particle, jumpObjects,
                               objects);
}

void BaseOpener::HideObjects(bool animated, const Objects& objects) {
    ItemAnimation::HideObjects(animated, canRandomizeDuration, showItemDuration, {}, objects);
}

} // namespace VeskStudio::ArcadeIdleSystem

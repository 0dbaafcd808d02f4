/*
 * Moves a node part of the way to its link's position plus a world-space offset each physics step,
 * or all the way while jumping.
 */
#include "arcade_idle/stacks/stack_node.h"

namespace VeskStudio::ArcadeIdleSystem {

void StackNode::OnPhysicsStep() {
    if (connected) {
        Transform& node = GetTransform();
        const float share = isJumping ? 1 : Time::Delta() * followSpeed;
        node.SetPositionAndRotation(Lerp(node.Position(), connected->Position() + offset, share),
                                    Slerp(node.Rotation(), connected->Rotation(), share));
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

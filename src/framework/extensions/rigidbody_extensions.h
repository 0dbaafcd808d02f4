#pragma once

#include "engine/physics/rigid_body.h"
#include "framework/prelude.h"

/// Several flags are given joined with `|`.
namespace VeskStudio::RigidbodyExtensions {

/// Freezes these and frees all others.
inline void FreezeConstraintsOnly(RigidBody& rigidbody, RigidBodyConstraints flags = RigidBodyConstraints::None) {
    rigidbody.constraints = flags;
    rigidbody.WakeUp();
}

inline void FreezeConstraints(RigidBody& rigidbody, RigidBodyConstraints flags) {
    FreezeConstraintsOnly(rigidbody, rigidbody.constraints | flags);
}

inline void UnfreezeConstraints(RigidBody& rigidbody, RigidBodyConstraints flags) {
    FreezeConstraintsOnly(rigidbody, rigidbody.constraints & ~flags);
}

} // namespace VeskStudio::RigidbodyExtensions

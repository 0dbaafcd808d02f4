#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/app_test.h"

namespace Engine {

/// A test whose every frame is one physics step, unless it says otherwise.
class PhysicsFixture : public Testing::AppTest {
protected:
    PhysicsFixture() { frameSeconds = Time::kPhysicsStep; }

    static Ref<BoxCollider> AddBlock(Vec3 at, Vec3 size, Vec3 turn = kZero) {
        return Object::Create("Block", {.at = at, .turn = turn}).AddComponent<BoxCollider>(size);
    }

    static Ref<BoxCollider> AddFloor() { return AddBlock({0, -0.05f, 0}, {60, 0.1f, 60}); }

    static Ref<RigidBody> AddCrate(Vec3 at, Vec3 size = kOne, RigidBody::Kind kind = RigidBody::Kind::Dynamic) {
        return AddBlock(at, size)->GetObject().AddComponent<RigidBody>(kind);
    }

    static Vec3 PositionOf(const Ref<Component>& component) { return component->GetTransform().Position(); }
};

} // namespace Engine

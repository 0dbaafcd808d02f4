#pragma once

#include "engine/physics/rigid_body.h"
#include "game_shell/tags.h"
#include "tests/game_support/game_test.h"

namespace Testing {

/// A test of the things on a runner's track, in an empty level.
class TrackTest : public GameTest {
protected:
    static constexpr Engine::Vec3 kAway{0, 0, -50};

    /// A body that triggers notice, standing far from them.
    static Engine::Object& AddVisitor(std::string_view tag) {
        Engine::Object& visitor = Engine::Object::Create("Visitor", {.at = kAway});
        visitor.tag = tag;
        visitor.AddComponent<Engine::RigidBody>(Engine::RigidBody::Kind::Kinematic);
        visitor.AddComponent<Engine::SphereCollider>(0.3f);
        return visitor;
    }

    /// A trigger of one unit.
    static Engine::Object& AddTrigger(Engine::Object& parent, Engine::Vec3 at, std::string_view tag = {}) {
        Engine::Object& trigger = parent.AddChild("Trigger", {.at = at});
        trigger.tag = tag;
        trigger.AddComponent<Engine::BoxCollider>()->SetTrigger(true);
        return trigger;
    }

    void Put(const Engine::Object& visitor, Engine::Vec3 at) {
        visitor.GetTransform().SetPosition(at);
        RunFrames(3);
    }
};

} // namespace Testing

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using CastTest = PhysicsFixture;

TEST_F(CastTest, ALongRayHitsTheSurfaceOfEachKindOfScaledCollider) {
    Object::Create("Box", {.turn = {0, 90, 0}, .scale = {4, 1, 1}}).AddComponent<BoxCollider>();
    Object::Create("Ball", {.at = {5, 0, 0}, .scale = {1, 3, 1}}).AddComponent<SphereCollider>()->SetTrigger(true);
    Object::Create("Pill", {.at = {10, 0, 0}, .turn = {90, 0, 0}}).AddComponent<CapsuleCollider>(0.5f, 2, kUp);

    for (const Vec3 surface : {Vec3{0.3f, 0.2f, -2}, Vec3{5, 0, -1.5f}, Vec3{10, 0, 0}}) {
        const auto hit = Physics::RayCast({surface - kForward * 40.f, kForward}, 250);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(Near(hit->point, surface, 0.01f));
        EXPECT_TRUE(Near(hit->normal, -kForward, 0.02f));
        EXPECT_NEAR(hit->distance, 40, 0.01f);
    }
    EXPECT_FALSE(Physics::RayCast({{6.2f, 1.2f, -40}, kForward}, 250)) << "past the ball, through its bounding box";
}

TEST_F(CastTest, TheNearestColliderOnTheLayersIsHitWhereItStandsNow) {
    const auto far = AddBlock({0, 0, 6}, kOne);
    const auto near = AddBlock({0, 0, 3}, kOne);
    far->GetObject().layer = 2;
    const auto hitOf = [](std::optional<RayHit> hit) { return hit ? hit->collider : nullptr; };

    EXPECT_EQ(hitOf(Physics::LineCast(kZero, {0, 0, 9})), near);
    EXPECT_EQ(hitOf(Physics::LineCast(kZero, {0, 0, 9}, LayerBit(2))), far);
    EXPECT_EQ(hitOf(Physics::LineCast({0, 0, 3}, {0, 0, 9})), far);
    EXPECT_FALSE(Physics::RayCast({kZero, kForward}, 2.4f));

    near->GetTransform().SetLocalScale(0);
    EXPECT_EQ(hitOf(Physics::RayCast({kZero, kForward}, HUGE_VALF)), far);
    far->SetEnabled(false);
    EXPECT_FALSE(Physics::LineCast(kZero, {0, 0, 9}));
}

} // namespace
} // namespace Engine

/*
 * Checks pooled resource items and the animations that move, show and hide objects. Items come
 * from the fixture's wood template, either through the pool or instantiated directly. The
 * animation tests start a tween, look at it part of the way through, and then let it finish to
 * check the final pose and the completion callback.
 */
#include "arcade_idle/items/item_animation.h"
#include "engine/particles/particle_system.h"
#include "framework/pooling/object_pools.h"
#include "tests/arcade_idle/inventory_fixture.h"

namespace Testing {
namespace {

using ItemsTest = InventoryFixture;

TEST_F(ItemsTest, AnItemComesOutOfThePoolAsNewButKeepsItsValue) {
    const auto item = ObjectPools::CreateObject(woodItem);
    item->SetCurrentState(ResourceItem::State::Collected);
    item->SetModelPropertyBlockColor(0.5f);
    item->SumValue(4);
    item->MultiplyValue(3);
    item->Destroy(0.3f);
    RunFor(0.4s);
    EXPECT_TRUE(item->GetObject().IsActive());
    // The shrinking takes 0.3 s, so at 0.4 s the item has no size left but is still active; it
    // goes back to the pool a little later.
    EXPECT_EQ(item->GetTransform().LocalScale(), kZero);
    ASSERT_TRUE(RunUntil([&] { return !item->GetObject().IsActive(); }, 0.4s));

    // The pool has to hand out the same object, or the checks below would say nothing about reuse.
    ASSERT_EQ(ObjectPools::CreateObject(woodItem), item);
    EXPECT_EQ(item->CurrentState(), ResourceItem::State::Idle);
    EXPECT_EQ(item->GetTransform().LocalScale(), kOne);
    EXPECT_EQ(item->model->BaseColor().a, 1);
    // An item starts with a value of 1, so this is (1 + 4) * 3. Unlike state, scale and colour,
    // the value is not reset.
    EXPECT_EQ(item->value, 15);

    // Also when it went back while what held it was hidden.
    Object& holder = Object::Create("Holder");
    item->GetTransform().SetParent(holder.GetTransform());
    item->SetCurrentState(ResourceItem::State::Collected);
    holder.SetActive(false);
    // The item is already inactive through its holder, so its return doesn't switch it off. The
    // state must be reset all the same.
    ObjectPools::DestroyObject(item->GetObject());
    ASSERT_EQ(ObjectPools::CreateObject(woodItem), item);
    EXPECT_EQ(item->CurrentState(), ResourceItem::State::Idle);
}

TEST_F(ItemsTest, AStaticScaleHoldsUnderAnyParent) {
    Object& parent = Object::Create("Big", {.scale = Vec3{2}});
    const auto item = woodItem.Instantiate(parent.GetTransform(), {}, [](ResourceItem& made) {
        made.useStaticScale = true;
        made.staticScale = {1, 3, 1};
    });
    // Under a parent scaled by 2, the local scale has to be 0.5, 1.5, 0.5 to give this result.
    EXPECT_TRUE(Near(item->GetTransform().WorldScale(), {1, 3, 1}));
}

TEST_F(ItemsTest, EveryProduceMethodArrivesAndTheItemKnowsItsSize) {
    constexpr Vec3 kSize{0.4f, 0.2f, 0.3f};
    EXPECT_TRUE(Near(ResourceItem::SizeOf(wood->objectTemplate), kSize));
    const struct {
        // Expected pose after half of the one-second move. JumpOut is 1 above the straight line at
        // that point, while InPlace is already at the target and grows there instead.
        ProduceMethod method;
        Vec3 halfway;
        float halfwayScale;
    } cases[] = {{ProduceMethod::LocalMove, {1, 0, 0}, 1},
                 {ProduceMethod::Custom, {1, 0, 0}, 1},
                 {ProduceMethod::JumpOut, {1, 1, 0}, 1},
                 {ProduceMethod::InPlace, {2, 0, 0}, 0.75f}};
    for (const auto& [method, halfway, halfwayScale] : cases) {
        const auto item = woodItem.Instantiate();
        Transform& transform = item->GetTransform();
        transform.SetLocalEulerAngles({0, 90, 0});
        const Tween move = ItemAnimation::ApplyProduceMethod(item, {2, 0, 0}, 1, method, true);
        RunFor(0.5s);
        EXPECT_TRUE(Near(transform.LocalPosition(), halfway, 0.05f));
        EXPECT_NEAR(transform.LocalScale().x, halfwayScale, 0.05f);
        ASSERT_TRUE(RunUntil([&] { return move.IsDone(); }, 0.6s));
        EXPECT_TRUE(Near(transform.LocalPosition(), {2, 0, 0}));
        EXPECT_TRUE(Near(transform.Forward(), kForward));
        EXPECT_TRUE(Near(item->itemSize, kSize));
    }
}

TEST_F(ItemsTest, EveryOpenerEndsWithTheObjectAsItWasBuilt) {
    using enum OpenerMethod;
    for (const OpenerMethod method : {ScaleUp, ScaleUpDown, ScaleUpAtY, TransformUpRotate, Custom}) {
        SCOPED_TRACE(static_cast<int>(method));
        Object& hut = Object::Create("Hut", {.at = {1, 2, 3}, .scale = Vec3{2}, .active = false});
        Object& sign = Object::Create("Sign", {.active = false});
        const auto dust =
            Object::Create("Dust").AddComponent<ParticleSystem>(ParticleEffect{.bursts = {{.minCount = 5}}});
        int completions = 0;
        const auto show = [&] {
            ItemAnimation::ShowObjects(true, true, 0.25f, [&] { ++completions; }, method, dust, {sign}, {hut});
        };
        show();
        RunFrames(5);
        const Transform& transform = hut.GetTransform();
        // After five frames an opener has changed the height or the scale; Custom leaves both as
        // built.
        EXPECT_EQ(transform.LocalScale() == Vec3{2} && transform.Position().y == 2, method == Custom);
        ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 1.1s));
        EXPECT_TRUE(Near(transform.Position(), {1, 2, 3}));
        EXPECT_TRUE(Near(transform.LocalScale(), Vec3{2}));
        EXPECT_TRUE(Near(transform.Up(), kUp));
        EXPECT_EQ(sign.IsActive(), method == TransformUpRotate);
        EXPECT_EQ(dust->IsPlaying(), method == TransformUpRotate);

        // The hut is already shown, so this call has to complete at once, without any frame in
        // between.
        show();
        EXPECT_EQ(completions, 2);
    }
}

TEST_F(ItemsTest, HiddenObjectsShrinkAndSinkBeforeTheyGo) {
    Object& fence = Object::Create("Fence");
    int completions = 0;
    // The 0.25 s lie between the two checks below, at 0.2 s and 0.4 s. Two objects are hidden, but
    // the callback comes once for the whole group.
    ItemAnimation::HideObjects(true, false, 0.25f, [&] { ++completions; }, {Object::Create("Sign"), fence});
    RunFor(0.2s);
    EXPECT_TRUE(fence.IsActive());
    RunFor(0.2s);
    EXPECT_FALSE(fence.IsActive());
    EXPECT_EQ(fence.GetTransform().LocalScale(), kZero);
    EXPECT_EQ(fence.GetTransform().LocalPosition().y, -1);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Testing

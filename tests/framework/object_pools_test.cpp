/*
 * Checks how ObjectPools hands out objects made from templates, takes them back and destroys them.
 * A pool is either configured in a poolGroups entry and filled in advance, or made when a template
 * is first asked for. Inactive pooled objects still exist, so the tests count them separately from
 * the active ones.
 */
#include "framework/pooling/object_pools.h"

#include "engine/scene/main_thread_dispatcher.h"
#include "tests/framework/framework_test.h"

namespace VeskStudio {
namespace {

class ObjectPoolsTest : public FrameworkTest {
protected:
    // The frame after building gives the pools time to preload before a test counts anything.
    void Configure(const PoolGroup& group) {
        Build([&](Object& root) { root.AddComponent<ObjectPools>()->poolGroups = {group}; });
        RunFrames();
    }

    static std::size_t CoinsInExistence() { return FindComponents<PoolObject>(Inactive::Include).size(); }

    const Template<PoolObject> coin{"Coin", [](Object& root) { return root.AddComponent<PoolObject>(); }};
    const Template<> rock{"Rock", [](Object&) {}};
};

TEST_F(ObjectPoolsTest, APreloadedPoolHandsOutWhatItHasAndTakesItBack) {
    Configure({.isPreLoad = true, .objectTemplate = coin});
    // The group names no size, so ten is the default. All ten are inactive, which is why the
    // search for active ones below finds nothing.
    EXPECT_EQ(CoinsInExistence(), 10U);
    EXPECT_FALSE(FindComponent<PoolObject>());

    Object& hand = Object::Create("Hand", {.at = {1, 2, 3}});
    const auto taken = ObjectPools::CreateObject(coin, hand.GetTransform());
    EXPECT_TRUE(taken->GetObject().IsActive());
    EXPECT_EQ(taken->GetTransform().Parent(), &hand.GetTransform());
    EXPECT_TRUE(Near(taken->GetTransform().Position(), kZero));

    ObjectPools::DestroyObject(taken->GetObject(), 0, true);
    RunFrames();
    EXPECT_FALSE(taken->GetObject().IsActive());
    EXPECT_EQ(hand.GetTransform().ChildCount(), 0);
    // The coin is already back in its pool; a second return must throw, or the same coin could be
    // handed out twice.
    EXPECT_THROW(ObjectPools::DestroyObject(taken), std::logic_error);

    EXPECT_EQ(ObjectPools::CreateObject(coin, {4, 5, 6}, kNoRotation), taken);
    EXPECT_TRUE(Near(taken->GetTransform().Position(), {4, 5, 6}));
    EXPECT_EQ(CoinsInExistence(), 10U);
}

TEST_F(ObjectPoolsTest, WhatAFullPoolIsGivenIsDestroyed) {
    // Eleven are asked for where ten fit, so one is destroyed and not kept.
    Configure({.isPreLoad = true, .initialSize = 11, .maxCapacity = 10, .objectTemplate = coin});
    EXPECT_EQ(CoinsInExistence(), 10U);
}

TEST_F(ObjectPoolsTest, EachTemplateGetsOnePoolOnDemandAlsoFromANewRegistry) {
    const Template<PoolObject> gem{"Gem", [](Object& root) { return root.AddComponent<PoolObject>(); }};
    // The first round ends by destroying the registry, so the second shows that CreateObject makes
    // a new registry and new pools by itself.
    for (int registry = 0; registry < 2; ++registry) {
        const auto pool = ObjectPools::CreateObject(coin)->Pool();
        RunFrames();
        EXPECT_EQ(ObjectPools::CreateObject(coin)->Pool(), pool);
        EXPECT_NE(ObjectPools::CreateObject(gem)->Pool(), pool);
        EXPECT_EQ(pool->GetObject().Path(), "ObjectPools/Pool[" + coin.Prototype()->PoolId() + "]");
        EXPECT_EQ(pool->maxPoolSize, 100);
        ObjectPools::Instance()->GetObject().DestroyNow();
    }
}

TEST_F(ObjectPoolsTest, TheSameSeedGivesTheSamePoolIds) {
    const std::string id = ObjectPools::CreateObject(coin)->PoolId();
    EXPECT_EQ(id.size(), 36U);
    Restart();
    EXPECT_EQ(ObjectPools::CreateObject(coin)->PoolId(), id);
}

TEST_F(ObjectPoolsTest, ADelayedReturnRunsInRealTimeAndOutlivesNothing) {
    Object::Create("Dispatcher").AddComponent<MainThreadDispatcher>();
    const auto pooled = ObjectPools::CreateObject(coin);
    const auto vanishing = ObjectPools::CreateObject(coin);
    // Instantiated straight from the template, so it belongs to no pool and a delayed return can
    // only destroy it.
    const auto stray = coin.Instantiate();
    // Game time stands still from here on, yet the half second must pass: at 0.45 nothing has
    // happened, at 0.55 it has.
    Time::SetScale(0);
    for (const auto& each : {pooled, vanishing, stray}) {
        ObjectPools::DestroyObject(each, 0.5f);
    }
    // Destroys this coin while its delayed return is still waiting; that return must then cope
    // with an object that is gone.
    ObjectPools::DestroyObject(vanishing, 0, true);

    RunFor(0.45s);
    EXPECT_TRUE(pooled->GetObject().IsActive());
    EXPECT_TRUE(stray);
    RunFor(0.1s);
    EXPECT_FALSE(pooled->GetObject().IsActive());
    EXPECT_FALSE(vanishing);
    EXPECT_FALSE(stray);
}

TEST_F(ObjectPoolsTest, AnObjectThatIsNotPooledNeedsForce) {
    // A rock has no PoolObject, so it is refused unless the caller sets forceInstantiate.
    // Destroying it likewise needs the third argument to be true.
    EXPECT_EQ(ErrorOf([&] { ObjectPools::CreateObject(rock); }), "'Rock' has no component of PoolObject.");
    const auto plain = ObjectPools::CreateObject(rock, {}, {.forceInstantiate = true});
    EXPECT_THROW(ObjectPools::DestroyObject(*plain), std::invalid_argument);
    ObjectPools::DestroyObject(*plain, 0, true);
    RunFrames();
    EXPECT_FALSE(plain);
}

} // namespace
} // namespace VeskStudio

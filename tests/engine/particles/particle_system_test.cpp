#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/particles/particle_trail.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;

class ParticleSystemTest : public AppTest {
protected:
    static Ref<ParticleSystem> Make(ParticleEffect effect) {
        return Object::Create("Effect").AddComponent<ParticleSystem>(std::move(effect));
    }
};

TEST_F(ParticleSystemTest, BurstsGoOffOnTimeAndTheEffectEndsWithItsLastParticle) {
    const auto system = Make({.bursts = {{}, {.time = 0.55f, .minCount = 2, .cycles = 2, .interval = 0.2f}}});
    system->SetBurst(0, {.minCount = 7, .maxCount = 7});
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    for (const std::size_t alive : {7, 7, 9, 11, 4, 4, 0}) {
        EXPECT_EQ(system->Particles().size(), alive) << "at " << Time::Now();
        EXPECT_EQ(system->IsPlaying(), alive > 0);
        RunFor(0.3s);
    }
}

TEST_F(ParticleSystemTest, ALoopRunsWhileShown) {
    const auto system = Make({.loop = true, .rate = 20, .bursts = {{.minCount = 5}}});
    RunFor(10.52s);
    EXPECT_EQ(system->Particles().size(), 25U);

    system->GetObject().SetActive(false);
    system->Play();
    EXPECT_FALSE(system->IsPlaying());
    system->GetObject().SetActive(true);
    EXPECT_EQ(system->Particles().size(), 6U);
}

TEST_F(ParticleSystemTest, ParticlesFlyUnderGravityAndDrag) {
    const struct {
        float drag;
        bool follows;
        Vec3 after1s;
    } cases[] = {{0, false, {4, -5, 0}}, {2, false, {1.7293f, -2.8383f, 0}}, {0, true, {4, -5, 7}}};
    for (const auto& [drag, follows, after1s] : cases) {
        const auto system = Make({.direction = kRight,
                                  .spread = 0,
                                  .speed = 4,
                                  .gravity = 10,
                                  .drag = drag,
                                  .followsEmitter = follows,
                                  .lifetime = 2});
        system->Emit(1);
        system->GetTransform().SetPosition({0, 0, 7});
        RunFrames(60);
        EXPECT_TRUE(Near(system->Particles().at(0).position, after1s, 0.01f));
    }
}

TEST_F(ParticleSystemTest, WatchingChangesNeitherTheEffectNorTheGame) {
    const auto play = [&](bool watched) {
        Restart();
        const auto system = Make({.loop = true, .rate = 30, .bursts = {{.maxCount = 20}}, .lifetime = {0.5f, 1}});
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames();
            watched ? void(system->Particles()) : void();
        }
        return std::pair(system->WorldBounds(), Random::Shared().NextBits());
    };
    const auto [watched, nextWatched] = play(true);
    const auto [unwatched, nextUnwatched] = play(false);
    EXPECT_TRUE(Near(watched.min, unwatched.min));
    EXPECT_TRUE(Near(watched.max, unwatched.max));
    EXPECT_EQ(nextWatched, nextUnwatched);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsLimit) {
    const auto system = Make({.maxParticles = 10});
    system->Emit(50);
    EXPECT_EQ(system->Particles().size(), 10U);
}

TEST_F(ParticleSystemTest, ATrailIsLeftOnlyWhileMoving) {
    const auto system = Make({.speed = 0, .lifetime = 10});
    system->GetObject().AddComponent<ParticleTrail>()->spacing = 0.5f;
    RunFrames(10);
    EXPECT_FALSE(system->IsPlaying());
    for (int step = 0; step < 16; ++step) {
        system->GetTransform().Translate(kRight * 0.125f);
        RunFrames();
    }
    ASSERT_EQ(system->Particles().size(), 4U);
    EXPECT_TRUE(Near(system->Particles()[0].position, {0.5f, 0, 0}));
}

} // namespace
} // namespace Engine

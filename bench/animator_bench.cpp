/*
 * Times whole host frames with many animated characters. Both benchmarks share one set-up and
 * differ in the number of characters and in the `Speed` they feed the blend tree: 1.5 lies between
 * two moving clips, while 0 sits on the empty one.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "host/headless/headless_host.h"

namespace Engine {
namespace {

constexpr int kBones = 12;

std::string BoneName(int bone) {
    return "Bone" + std::to_string(bone);
}

// Bone 0 both moves and turns; the other bones only turn.
Clip Gait(float seconds, float swing) {
    Clip clip = Clip(seconds).Looping().Move(BoneName(0), Swing(kZero, kUp * 0.1f, 2));
    for (int bone = 0; bone < kBones; ++bone) {
        clip.Turn(BoneName(bone), Swing(kRight * swing, kRight * -swing));
    }
    return clip;
}

void RunCharacters(benchmark::State& state, float speed) {
    Host::HeadlessHost host;
    host.Start({}, {});
    const auto controller = std::make_shared<AnimatorController>();
    // All characters share this controller. A speed of 1.5 falls halfway between the 0.9-second
    // gait at 1 and the 0.6-second gait at 2.
    controller->State("Move", BlendTree("Speed", {{0, Clip()}, {1, Gait(0.9f, 25)}, {2, Gait(0.6f, 50)}}));

    for (int i = 0; i < state.range(); ++i) {
        Object& character = Object::Create("Character");
        for (int bone = 0; bone < kBones; ++bone) {
            // The names must match those in the clips, which address bones by name.
            character.AddChild(BoneName(bone));
        }
        character.AddComponent<Animator>(controller)->SetFloat("Speed", speed);
    }
    for (auto _ : state) {
        host.Step(1.0 / 60);
    }
}

/// Characters of twelve bones, each blending two clips.
void Animators(benchmark::State& state) {
    RunCharacters(state, 1.5f);
}
BENCHMARK(Animators)->Arg(30)->Unit(benchmark::kMillisecond);

void RestingAnimators(benchmark::State& state) {
    RunCharacters(state, 0);
}
BENCHMARK(RestingAnimators)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine

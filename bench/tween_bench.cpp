/*
 * Times host frames that advance 2000 endless position tweens.
 */
#include <benchmark/benchmark.h>

#include "engine/tween/tweens.h"
#include "host/headless/headless_host.h"

namespace Engine {
namespace {

void MoveTweens(benchmark::State& state) {
    Host::HeadlessHost host;
    host.Start({}, {});
    for (int i = 0; i < state.range(); ++i) {
        const auto spread = static_cast<float>(i);
        // Durations grow from 2 seconds for the first to 3.999 for the last of 2000, so the tweens
        // drift apart instead of all turning round in the same frame.
        MoveTo(Object::Create("Bill").GetTransform(), {spread, 1, 2}, 2 + spread / 1000).Forever().BackAndForth();
    }
    for (auto _ : state) {
        host.Step(1.0 / 60);
    }
}
BENCHMARK(MoveTweens)->Name("Tween")->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine

/*
 * Times host frames in which 10,000 components each move their own object.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/object.h"
#include "host/headless/headless_host.h"

namespace Engine {
namespace {

class Drifter final : public Component {
    void OnUpdate() override {
        // Scaled by the frame's time, this is one unit a second at any frame rate, and each update
        // writes a new position.
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + kRight * Time::Delta());
    }
};

void Update(benchmark::State& state) {
    Host::HeadlessHost host;
    host.Start({}, {});
    for (int i = 0; i < state.range(); ++i) {
        Object::Create("Drifter").AddComponent<Drifter>();
    }
    for (auto _ : state) {
        host.Step(1.0 / 60);
    }
}
BENCHMARK(Update)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine

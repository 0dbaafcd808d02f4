/*
 * Times three loads: thousands of small bodies at rest while one character walks among them,
 * agents that keep walking through a furnished room, and the baking of that room's navigation
 * mesh. The first two measure whole host frames, the last only the bake. Small builders supply the
 * floor, the furniture and the characters, and `GridPoint` turns a running index into a place on
 * the floor. Each benchmark starts its host before it builds anything.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "host/headless/headless_host.h"

namespace Engine {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kBillLayer = 1;
constexpr int kCharacterLayer = 2;

class Stroller final : public Component {
    void OnPhysicsStep() override {
        // Turns by 40 degrees a second, a full circle in 9 seconds. At 4 units a second that is a
        // path of 36 units, or a radius of about 5.7. `fmod` works on the double, so the angle
        // keeps its precision as the time grows.
        const Quat heading = Euler(0, static_cast<float>(std::fmod(Time::Now() * 40, 360)), 0);
        GetComponent<RigidBody>()->MovePosition(GetTransform().Position() + heading * kForward * 4.f * Time::Delta());
    }
};

class TouchCounter final : public Component {
public:
    explicit TouchCounter(int& touches) : _touches(touches) {}

private:
    void OnTriggerEnter(Collider&) override { ++_touches; }

    int& _touches;
};

// Fills rows from z = -12 on, with the columns spread around x = 0. Index 13 with 12 columns and a
// spacing of 3.4 is column 1 of row 1: x = (1 - 6) * 3.4 = -17 and z = 3.4 - 12 = -8.6.
Vec3 GridPoint(int index, int columns, float spacing) {
    const int row = index / columns;
    return Vec3(index % columns - columns / 2, 0, row) * spacing - Vec3{0, 0, 12};
}

Object& BuildFloor() {
    Object& room = Object::Create("Room");
    // One unit thick and centred at -0.5, so its top lies at y = 0, where the characters stand.
    room.AddComponent<BoxCollider>(Vec3{45, 1, 30}, Vec3{0, -0.5f, 0});
    return room;
}

Ref<NavSurface> BuildFurnishedRoom() {
    Object& room = BuildFloor();
    for (int i = 0; i < 96; ++i) {
        room.Add<BoxCollider>("Furniture", {.at = GridPoint(i, 12, 3.4f), .turn = {0, i * 15, 0}})
            ->SetSize({1.6f, 2, 1});
    }
    return room.AddComponent<NavSurface>();
}

Object& AddCharacter(Vec3 at, RigidBody::Kind kind) {
    Object& character = Object::Create("Character", {.at = at});
    character.layer = kCharacterLayer;
    // Centred at half its height, which puts the capsule's foot at the object's position.
    character.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
    // A dynamic capsule that could rotate would tip over.
    character.AddComponent<RigidBody>(kind)->constraints = RigidBodyConstraints::FreezeRotation;
    return character;
}

void RestingBodies(benchmark::State& state) {
    // Declared before the host, so it outlives the components that hold a reference to it.
    int touches = 0;
    Host::HeadlessHost host;
    host.Start({}, {});
    BuildFloor();
    std::vector<Ref<RigidBody>> bills;
    for (int i = 0; i < state.range(); ++i) {
        // 5000 bills make 63 rows of 80, from z = -12 to 12.8, which the floor's depth of 30
        // holds. At 0.4 apart and 0.35 wide they do not overlap.
        Object& bill = Object::Create("Bill", {.at = GridPoint(i, 80, 0.4f) + kUp * 0.1f});
        bill.layer = kBillLayer;
        // The solid box meets only layer 0, so bills ignore each other and the character. The
        // wider trigger overlaps its neighbours but reports only the character's layer.
        bill.AddComponent<BoxCollider>(Vec3{0.35f, 0.04f, 0.2f})->SetContactLayers(LayerBit(0));
        const auto reach = bill.AddComponent<SphereCollider>(0.4f);
        reach->SetTrigger(true);
        reach->SetContactLayers(LayerBit(kCharacterLayer));
        bill.AddComponent<TouchCounter>(touches);
        bills.push_back(bill.AddComponent<RigidBody>());
    }
    AddCharacter({-6, 0, 0}, RigidBody::Kind::Dynamic).AddComponent<Stroller>();
    // Two seconds for the bills to drop and settle. Touches from that time are discarded below.
    for (int frame = 0; frame < 120; ++frame) {
        host.Step(kFrame);
    }

    touches = 0;
    for (auto _ : state) {
        host.Step(kFrame);
    }
    // Divided by the iterations, this gives the new touches per frame, while `resting` is a plain
    // count taken after the last one.
    state.counters["touches"] = benchmark::Counter(touches, benchmark::Counter::kAvgIterations);
    state.counters["resting"] =
        static_cast<double>(std::count_if(bills.begin(), bills.end(), [](auto bill) { return bill->IsResting(); }));
}
BENCHMARK(RestingBodies)->Arg(5000)->Unit(benchmark::kMillisecond);

/// Agents with bodies that never stop walking through a furnished room with 300 zones.
void WalkingAgents(benchmark::State& state) {
    Host::HeadlessHost host;
    host.Start({}, {});
    BuildFurnishedRoom();
    for (int i = 0; i < 300; ++i) {
        Object::Create("Zone", {.at = GridPoint(i, 25, 1.7f)}).AddComponent<BoxCollider>()->SetTrigger(true);
    }
    int errands = 0;
    // Errands 1, 2 and 3 go to places 37, 74 and 111 % 84 = 27. Since 37 and 84 share no factor,
    // all 84 places come up before one repeats. The offset is half the spacing, which puts the
    // goal between pieces of furniture.
    const auto nextPlace = [&] { return GridPoint(++errands * 37 % 84, 12, 3.4f) + Vec3{1.7f, 0, 1.7f}; };
    std::vector<Ref<NavAgent>> agents;
    agents.reserve(state.range());
    for (int i = 0; i < state.range(); ++i) {
        agents.push_back(AddCharacter(nextPlace(), RigidBody::Kind::Kinematic).AddComponent<NavAgent>());
    }
    for (auto _ : state) {
        for (const auto& agent : agents) {
            // Standing still counts as having arrived, or as not having set out yet, so the agent
            // gets its next errand.
            if (agent->Velocity() == kZero) {
                agent->SetDestination(nextPlace());
            }
        }
        host.Step(kFrame);
    }
}
BENCHMARK(WalkingAgents)->Arg(30)->Unit(benchmark::kMillisecond);

void BakeNavMesh(benchmark::State& state) {
    Host::HeadlessHost host;
    host.Start({}, {});
    const auto surface = BuildFurnishedRoom();
    for (auto _ : state) {
        surface->Bake();
    }
}
BENCHMARK(BakeNavMesh)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine

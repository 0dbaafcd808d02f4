/*
 * Measures what a busy scene costs per frame: `BuildFrame` times only the assembling of the draw
 * data, `DrawFrame` a whole offscreen draw of the same scene. Both start from `StartBusyScene`,
 * which builds the room, the crowd, the signs and the HUD and then lets a second pass. One
 * generator with a fixed seed goes by reference through the room and then the crowd, so swapping
 * those two calls would change both.
 */
#include <array>
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/particles/particle_system.h"
#include "host/gl/offscreen_renderer.h"
#include "host/headless/headless_host.h"

namespace Engine {
namespace {

constexpr std::array kPastels{Color::Hex(0xFF9EC4), Color::Hex(0x8FD3F4), Color::Hex(0xFFD66B),
                              Color::Hex(0xB79CF2), Color::Hex(0x8FE3C0), Color::Hex(0xFFFFFF)};

/// A ball of `2 * segments * segments` triangles that a `roundness` below 1 turns into a rounded box.
MeshPtr Blob(Vec3 size, int segments, float roundness, Color color) {
    MeshData data;
    // Rings run from pole to pole and steps once round. Both loops include their end, so 12
    // segments give 13 * 13 = 169 vertices, and the first and last step of a ring share a place
    // but not a vertex.
    for (int ring = 0; ring <= segments; ++ring) {
        for (int step = 0; step <= segments; ++step) {
            const Vec3 normal = Euler(180.0f * ring / segments, 360.0f * step / segments, 0) * kUp;
            // An exponent below 1 pushes each component towards 1 and so the surface out towards
            // the box: at 0.35, 0.5 becomes about 0.78. The sign is split off first because `pow`
            // of a negative base with a fractional exponent is NaN.
            const Vec3 point = glm::sign(normal) * Vec3(std::pow(std::abs(normal.x), roundness),
                                                        std::pow(std::abs(normal.y), roundness),
                                                        std::pow(std::abs(normal.z), roundness));
            // The normal stays that of the plain ball, whatever the size and roundness.
            data.vertices.push_back({point * size / 2.0f, normal, color});
            // The first ring and the first step have no neighbour behind them to close a quad
            // with.
            if (ring > 0 && step > 0) {
                const auto last = static_cast<std::uint32_t>(data.vertices.size() - 1);
                // A ring holds `segments + 1` vertices, so the same step of the previous ring lies
                // that far back: with 12 segments, vertex 14 gets 1, and its quad is 0, 1, 13, 14.
                const std::uint32_t above = last - segments - 1;
                data.indices.insert(data.indices.end(), {above - 1, last - 1, last, above - 1, last, above});
            }
        }
    }
    return Mesh::Create(std::move(data));
}

void AddRoom(Object& root, Random& random) {
    const Color color = Color::Hex(0xFFE9E3);
    const MeshPtr floor = Mesh::Create({{{{-30, 0, -30}, kUp, color},
                                         {{-30, 0, 30}, kUp, color},
                                         {{30, 0, 30}, kUp, color},
                                         {{30, 0, -30}, kUp, color}},
                                        {0, 1, 2, 0, 2, 3}});
    root.AddComponent<MeshRenderer>(floor)->castsShadows = false;
    for (int i = 0; i < 180; ++i) {
        const Vec3 size(random.Range(0.4f, 1.2f), random.Range(0.4f, 1.6f), random.Range(0.4f, 1.2f));
        // Half the height lifts the piece until its underside meets the floor: one that is 1.6
        // high is centred at 0.8.
        const Vec3 at(random.Range(-15.0f, 15.0f), size.y / 2, random.Range(-8.0f, 11.0f));
        // The size and the colour are baked into the vertices, so each piece needs a mesh of its
        // own.
        const MeshPtr mesh = Blob(size, 12, 0.35f, kPastels[i % kPastels.size()]);
        root.AddChild("Furniture", {.at = at}).AddComponent<MeshRenderer>(mesh)->isStatic = true;
    }
}

// Heads share one mesh and limbs another, while each body has its own for its colour. A person
// comes to 200 triangles for the head, 200 for the body and 8 * 32 = 256 for the limbs, 656 in
// all, and 30 people to 19,680.
void AddCrowd(Object& root, Random& random) {
    const MeshPtr head = Blob(Vec3(0.6f), 10, 1, Color::Hex(0xFFD3B6));
    const MeshPtr limb = Blob({0.18f, 0.35f, 0.18f}, 4, 1, Color::Hex(0xFFD3B6));
    for (int i = 0; i < 30; ++i) {
        Object& person = root.AddChild("Person", {.at = {random.Range(-4.0f, 4.0f), 0, random.Range(-5.0f, 8.0f)}});
        person.AddChild("Head", {.at = kUp * 1.45f}).AddComponent<MeshRenderer>(head);
        person.AddChild("Body", {.at = kUp * 0.85f})
            .AddComponent<MeshRenderer>(Blob({0.5f, 0.7f, 0.4f}, 10, 0.7f, kPastels[i % kPastels.size()]));
        for (const float side : {-1.0f, 1.0f}) {
            // Places for one side, which `side` mirrors: an x of 0.12 puts one limb at -0.12 and
            // its twin at 0.12.
            for (const Vec2& at : {Vec2(0.12f, 0.15f), Vec2(0.12f, 0.42f), Vec2(0.36f, 0.7f), Vec2(0.3f, 0.95f)}) {
                person.AddChild("Limb", {.at = {at.x * side, at.y, 0}}).AddComponent<MeshRenderer>(limb);
            }
        }
    }
}

void AddSigns(Object& root, const Sprite& panel) {
    for (int i = 0; i < 8; ++i) {
        // Signs alternate between x = -2.5 and x = 2.5 and advance by 1.5 from z = -5 to 5.5.
        // Their turn equals the camera's, which keeps them parallel to the screen.
        Object& sign = root.AddChild("Sign", {.at = {i % 2 * 5 - 2.5f, 2.2f, i * 1.5f - 5}, .turn = {50, 0, 0}});
        const auto plate = sign.AddComponent<SpriteRenderer>();
        plate->sprite = panel;
        plate->size = {1.4f, 0.7f};
        const auto price = sign.AddComponent<WorldText>();
        price->text = fmt::format("${}", 35 * (i + 1));
        price->style = {.size = 0.42f, .color = Color::Hex(0x5B3F7A), .bold = true};
        // The price shares the plate's position, so the order has to put it in front.
        price->sortingOrder = 1;
        // Eight signs cycle through the shape values 0 to 4, so the first three come up twice.
        sign.AddComponent<ParticleSystem>(ParticleEffect{.loop = true,
                                                         .rate = 20,
                                                         .spread = 60,
                                                         .size = 0.35f,
                                                         .colors = {kPastels.begin(), kPastels.end()},
                                                         .shape = static_cast<ParticleShape>(i % 5)});
    }
}

void AddHud(App& app, const Sprite& panel) {
    const Rect box{{20, 870}, {520, 940}};
    // Laid out once, so the measured frames pay for painting this text but not for its layout.
    const TextLayout title = LayOutText("Level 12 <color=#FFD66B>$4,350</color> 设置",
                                        {.size = 36, .bold = true, .outlineWidth = 0.1f}, box);
    // Captures by value, since the handler runs long after this function's locals and its `panel`
    // reference are gone.
    app.Get<Graphics>().onPaint.Connect(app, [=](Painter& painter) {
        painter.BeginOverlay(0);
        painter.Sliced(panel, box, kPastels[3]);
        painter.Text(title);
    });
}

/// A busy room at the budget of 40,000 triangles on a 540x960 screen: furniture, 30 people of 10 parts, signs, a HUD.
App& StartBusyScene(Host::HeadlessHost& host) {
    App& app = host.Start({}, {});
    Object& root = Object::Create("Scene");
    root.Add<Camera>("Camera", {.at = {0, 16, -13.4f}, .turn = {50, 0, 0}})->fieldOfView = 40;
    const Sprite panel{
        Texture::FromSvg("panel",
                         R"(<svg width="48" height="48"><rect width="48" height="48" rx="20" fill="#fff"/></svg>)"),
        SpriteBorder::All(22)};
    Random random(1);
    AddRoom(root, random);
    AddCrowd(root, random);
    AddSigns(root, panel);
    AddHud(app, panel);
    // One second at 60 frames gives the particle systems time to emit before anything is measured.
    for (int frame = 0; frame < 60; ++frame) {
        host.Step(1.0 / 60);
    }
    return app;
}

void BuildFrame(benchmark::State& state) {
    Host::HeadlessHost host;
    Graphics& graphics = StartBusyScene(host).Get<Graphics>();
    // No frame is stepped in here, so each iteration assembles the same moment again.
    for (auto _ : state) {
        benchmark::DoNotOptimize(&graphics.BuildFrame());
    }
}
BENCHMARK(BuildFrame)->Unit(benchmark::kMillisecond);

void DrawFrame(benchmark::State& state) {
    Host::HeadlessHost host;
    App& app = StartBusyScene(host);
    Host::OffscreenRenderer renderer;
    // The first frame also draws what stands still into a map of its own, which later frames copy.
    renderer.Draw(app);
    // Taken from the second draw, which is a frame like the measured ones. The counters below
    // report these numbers as they are, not summed over the iterations.
    const Host::DrawStats stats = renderer.Draw(app);
    for (auto _ : state) {
        renderer.Draw(app);
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["shadow_triangles"] = stats.shadowTriangles;
}
// Wall time decides how long to run, because a draw may also wait outside this thread, and the
// processor time covers all threads of the process.
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace Engine

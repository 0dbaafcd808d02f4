/*
 * Times the UI in two scenes: a field of signs in the world, and a scrolling log in one long
 * label. The signs serve for an idle frame, for the search for the element under a touch and for
 * building the draw data; the log serves for replacing its text and for building the draw data.
 * Both set-ups end with one host frame, which keeps the work of the first frame out of the
 * measurement.
 */
#include <benchmark/benchmark.h>

#include "engine/camera/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/events/canvas_raycaster.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/stock_widgets.h"
#include "host/headless/headless_host.h"

namespace Engine {
namespace {

constexpr int kSigns = 200;

/// A field of signs of five elements each, about a tenth of them in view.
void StartWithSigns(Host::HeadlessHost& host) {
    host.Start({}, {});
    Object& world = Object::Create("World");
    world.Add<Camera>("Camera", {.at = {0, 14, 0}, .turn = {90, 0, 0}});
    for (int i = 0; i < kSigns; ++i) {
        // Ten rows of 20, 2.5 apart: sign 21 is column 1 of row 1, at x = 2.5 - 25 = -22.5 and z =
        // 2.5 - 12 = -9.5.
        const Vec3 at = Vec3{i % 20, 0, i / 20} * 2.5f - Vec3{25, 0, 12};
        // Turned like the camera, which looks straight down, so the signs lie flat and parallel to
        // the screen.
        Object& sign = AddWorldCanvas(world, "Sign", {150, 150}, {.at = at, .turn = {90, 0, 0}})->GetObject();
        AddShape(sign, "Plate", Region::Fill(), kBlack, 20);
        Object& column = AddLayout(sign, "Column", Region::Fill(), {.stretch = true});
        AddShape(column, "Bar", Region::Row(20), kWhite, Image::kFullyRound);
        AddLabel(column, "Price", Region::Row(50), "1250", {});
    }
    host.Step(1.0 / 60);
}

void IdleFrame(benchmark::State& state) {
    Host::HeadlessHost host;
    StartWithSigns(host);
    for (auto _ : state) {
        host.Step(1.0 / 60);
    }
}
BENCHMARK(IdleFrame)->Name("Ui/IdleFrame")->Unit(benchmark::kMicrosecond);

void FindTouchedElement(benchmark::State& state) {
    Host::HeadlessHost host;
    StartWithSigns(host);
    for (auto _ : state) {
        // The middle of a 540x960 screen.
        benchmark::DoNotOptimize(UiElementAt({270, 480}));
    }
}
BENCHMARK(FindTouchedElement)->Name("Ui/Touch")->Unit(benchmark::kMicrosecond);

void PaintSigns(benchmark::State& state) {
    Host::HeadlessHost host;
    StartWithSigns(host);
    for (auto _ : state) {
        // Nothing changes between iterations and no frame is stepped, so this leaves out updates
        // and times only the building of the frame.
        benchmark::DoNotOptimize(&App::Current().Get<Graphics>().BuildFrame());
    }
}
BENCHMARK(PaintSigns)->Name("Ui/Paint")->Unit(benchmark::kMicrosecond);

/// A scrolling log whose one label holds twenty messages of `length` characters, a line feed after each.
Ref<Label> StartWithLog(Host::HeadlessHost& host, int length, std::string& text) {
    host.Start({}, {});
    Object& canvas = AddOverlayCanvas(Object::Create("Root"), "Canvas")->GetObject();
    const auto scroll = AddScrollView(canvas, "Log", Region::Fill(Insets::Sides(14, 8)), 2, {});
    const auto label = AddElement<Label>(scroll->content->GetObject(), "Row", Region::Row(0));
    label->SetStyle({.size = 12, .align = TextAlign::Left, .richText = false});
    // The row starts with a height of 0 and takes its height from the text.
    label->SetFit(LabelFit::Height);
    std::string message;
    // Overshoots and is cut below: the piece has 16 characters, so a length of 200 takes 13 of
    // them, 208 characters, of which 200 are kept.
    while (static_cast<int>(message.size()) < length) {
        message += R"({"key":"value"},)";
    }
    // Fills the caller's string too, from which `SetLog` makes its variants. With the line feeds
    // it holds 20 * 201 = 4,020 characters for a length of 200, and 80,020 for 4000.
    for (int i = 0; i < 20; ++i) {
        text += message.substr(0, length) + "\n";
    }
    label->SetText(text);
    host.Step(1.0 / 60);
    return label;
}

void SetLog(benchmark::State& state) {
    Host::HeadlessHost host;
    std::string text;
    const auto label = StartWithLog(host, static_cast<int>(state.range(0)), text);
    int count = 0;
    for (auto _ : state) {
        // The number in front makes each text differ from the one before, so no iteration sets
        // what is already there.
        label->SetText(std::to_string(++count) + text);
        // Brings the layout into the measured time, as no frame is stepped here.
        LayOutUiNow();
        benchmark::DoNotOptimize(label->Lines());
    }
}
BENCHMARK(SetLog)->Name("Ui/SetLog")->Arg(200)->Arg(4000)->Unit(benchmark::kMicrosecond);

void PaintLog(benchmark::State& state) {
    Host::HeadlessHost host;
    std::string text;
    StartWithLog(host, static_cast<int>(state.range(0)), text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&App::Current().Get<Graphics>().BuildFrame());
    }
}
BENCHMARK(PaintLog)->Name("Ui/PaintLog")->Arg(200)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine

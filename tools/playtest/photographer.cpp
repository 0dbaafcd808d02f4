#include "tools/playtest/photographer.h"

#include <filesystem>

#include "engine/core/app.h"
#include "tools/playtest/measurements.h"

namespace Playtest {
namespace {

constexpr int kTimedDraws = 90;

} // namespace

void Photographer::AfterFrame(double seconds) {
    if (_period > 0 && seconds >= (_taken + 1) * _period) {
        Draw();
        const std::string stem = std::filesystem::path(_path).replace_extension();
        _renderer->ReadPixels().SavePng(fmt::format("{}-{:03}.png", stem, ++_taken));
    }
}

void Photographer::Finish(Engine::Json& report) {
    if (_path.empty()) {
        return;
    }
    // The first draw also compiles shaders, uploads meshes and draws the shadows of what stands still, so it is not
    // timed, and the figures are those of a later one.
    Draw();
    _renderer->ReadPixels().SavePng(_path);

    Durations draws;
    Host::DrawStats stats;
    for (int i = 0; i < kTimedDraws; ++i) {
        const double start = WallMilliseconds();
        stats = Draw();
        draws.Add(WallMilliseconds() - start);
    }
    report.Set("draw_ms_p50", draws.Percentile(0.5));
    report.Set("draw_calls", stats.drawCalls);
    report.Set("triangles", stats.triangles);
}

Host::DrawStats Photographer::Draw() {
    if (!_renderer) {
        _renderer.emplace();
    }
    return _renderer->Draw(Engine::App::Current());
}

} // namespace Playtest

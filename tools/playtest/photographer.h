#pragma once

#include <optional>

#include "engine/json/json.h"
#include "host/gl/offscreen_renderer.h"
#include "tools/playtest/options.h"

namespace Playtest {

/// Takes the pictures that the options ask for. A run without pictures never starts the renderer.
class Photographer {
public:
    explicit Photographer(const Options& options) : _path(options.shot), _period(options.shotEvery) {}

    /// Takes the next picture of the series when it is due.
    void AfterFrame(double seconds);
    /// Takes the picture of the last frame, and reports what drawing that frame costs.
    void Finish(Engine::Json& report);

private:
    Host::DrawStats Draw();

    std::string _path;
    double _period;
    int _taken = 0;
    std::optional<Host::OffscreenRenderer> _renderer;
};

} // namespace Playtest

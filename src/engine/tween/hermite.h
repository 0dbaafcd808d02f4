#pragma once

namespace Engine {

/// How far a cubic curve has come at `t` (0 to 1), when it covers `way` in all and has these slopes at its two ends.
template <class T>
T HermiteOffset(T way, T leaving, T arriving, float t) {
    return t * (leaving + t * (3.f * way - 2.f * leaving - arriving + t * (leaving + arriving - 2.f * way)));
}

} // namespace Engine

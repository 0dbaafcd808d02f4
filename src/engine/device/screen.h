#pragma once

#include "engine/core/math.h"

namespace Engine {

/// The surface that the app is shown on: `app.Host<IScreen>()`. Its size may change between frames.
class IScreen {
public:
    virtual ~IScreen() = default;

    /// In pixels; never less than 1 by 1.
    virtual Vec2 Size() const = 0;
    /// Pixels per inch; 0 when unknown.
    virtual float Dpi() const = 0;
};

} // namespace Engine

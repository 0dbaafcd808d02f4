#pragma once

#include <functional>

#include "apps/common/models/model.h"
#include "engine/graphics/sprite.h"

namespace Game {

/// How a model sits for its portrait.
struct PortraitStyle {
    /// The side of the square picture, in pixels.
    int size = 256;
    /// Degrees that the viewer looks down, and that the model is turned about its y axis.
    float pitch = 28;
    float yaw = -18;
    /// The width in pixels of a dark line around the silhouette.
    float outline = 0;
};

/// A lit picture of a model on a clear ground, as large as fits: for icons, shop rows and popups. Neither the model
/// nor the picture is made until the sprite is first drawn.
Sprite Portrait(std::function<Model()> recipe, const PortraitStyle& style = {});

} // namespace Game

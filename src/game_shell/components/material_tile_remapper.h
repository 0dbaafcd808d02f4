#pragma once

#include "engine/graphics/renderer.h"
#include "game_shell/prelude.h"

namespace Game {

/// Repeats the texture of a floor with the floor's size, so that its tiles are not stretched.
class MaterialTileRemapper final : public Component {
public:
    Vec2 offset{0, 0};
    /// Tiles to a unit of scale.
    float tileMapMultiplier = 1;

private:
    void OnCreate() override {
        const Vec3 scale = GetTransform().LocalScale();
        Material& material = GetComponent<Renderer>()->OwnMaterial();
        material.textureScale = Vec2{scale.x, scale.z} * tileMapMultiplier;
        material.textureOffset = offset;
    }
};

} // namespace Game

#pragma once

#include <string_view>

#include "engine/graphics/texture.h"

namespace Engine {

/// The margins of a sprite that keep their size when it is stretched (nine-slicing), in the sprite's units.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    static constexpr SpriteBorder All(float width) { return {width, width, width, width}; }
    bool operator==(const SpriteBorder&) const = default;
};

/// A picture for the UI, a sprite renderer or particles. A small value; the default one is "no sprite".
struct Sprite {
    TexturePtr texture;
    SpriteBorder border{};

    /// The asset `name` + ".svg" or + ".png", as in `Sprite::Load("icons/star")`. See `LoadTexture`.
    static Sprite Load(std::string_view name, SpriteBorder border = {});

    /// Its natural size; zero for no sprite.
    Vec2 Size() const { return texture ? texture->Size() : Vec2(0.0f); }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

/// The asset `name` + ".svg" or + ".png" of the current app; one name always gives the same texture.
/// Throws when there is no such asset.
TexturePtr LoadTexture(std::string_view name);

} // namespace Engine

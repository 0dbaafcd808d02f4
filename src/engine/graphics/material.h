#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/graphics/texture.h"

namespace Engine {

/// How a surface combines with what is behind it.
enum class Blend {
    /// Hides it. While its colour's alpha is below 1 it fades as one body, without showing its own inside.
    Solid,
    /// Lets it through by the alpha of colour, vertices and texture: glass, water, decals.
    Transparent,
    /// Is not seen itself, but hides whatever a later render queue draws behind it.
    Mask,
};

/// The look of a surface. Materials that differ only in colour still draw together.
struct Material {
    static constexpr int kSolidQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    /// Multiplies the vertex colours and the texture.
    Color color = kWhite;
    TexturePtr texture;
    /// The texture is read at uv * `textureScale` + `textureOffset`.
    Vec2 textureScale{1.0f};
    Vec2 textureOffset{0.0f};
    Blend blend = Blend::Solid;
    /// Lower queues draw first. Unset, it is `kSolidQueue` for what is solid and `kTransparentQueue` for the rest,
    /// which is also the queue of sprites, text and particles.
    std::optional<int> renderQueue;
    /// Off, the colours show as they are, without light or shadow: lamps, screens, markers.
    bool lit = true;
    bool doubleSided = false;
    /// For UI images: 0 is grey, 1 is full colour.
    float saturation = 1.0f;

    static std::shared_ptr<Material> Create(Material look) { return std::make_shared<Material>(std::move(look)); }
};

/// A material that many renderers may share: a change to it shows on all of them.
using MaterialPtr = std::shared_ptr<Material>;

/// Values that one renderer uses in place of its material's, without needing a material of its own.
struct PropertyBlock {
    std::optional<Color> baseColor;
};

} // namespace Engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/sprite.h"

namespace Engine {

class LayerQueue;
class GlyphAtlas;
struct FlatVertex;
struct TextLayout;

/// A corner of a painted triangle, in the x-y plane of the painter's transform.
struct PaintVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Color32 color;
};

/// Where a flat surface in the world comes among the other see-through things.
struct WorldSurface {
    /// Among equal orders, the surface whose position is farthest from the camera is painted first.
    Vec3 position{0.0f};
    int sortingOrder = 0;
    /// Painted after the rest of the world and hidden by none of it.
    bool alwaysOnTop = false;
};

/// Paints flat, unlit, two-sided things into a frame: UI, sprites, text and particles. Within a surface, what is
/// painted later covers what was painted earlier. Batching is the painter's business, so just paint in order.
class Painter {
public:
    Painter(LayerQueue& queue, GlyphAtlas& glyphs);

    /// Starts a surface over the whole picture, in pixels from the bottom left; higher orders cover lower ones.
    /// Like `BeginWorld`, it resets the transform, the clips and the saturation.
    void BeginOverlay(int sortingOrder);
    /// Starts a surface in world space. It is dropped when no camera sees it.
    void BeginWorld(const WorldSurface& surface);

    /// From the coordinates of what is painted next to the surface's space (pixels or the world).
    void SetTransform(const Mat4& transform) { _transform = transform; }
    /// 0 paints pictures grey, 1 in full colour.
    void SetSaturation(float saturation) { _saturation = saturation; }
    /// Until the matching `PopClip`, cuts off everything outside `rect`, taken under the present transform. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Without a texture the triangles have their vertices' colours alone.
    void Triangles(const TexturePtr& texture, std::span<const PaintVertex> vertices,
                   std::span<const std::uint16_t> indices);
    /// Fills `rect` with the part `uv` of a texture.
    void Quad(const TexturePtr& texture, const Rect& rect, const Color& color, const Rect& uv = {{0, 0}, {1, 1}});
    /// Stretches a sprite over `rect`; no sprite gives a plain rectangle. Its borders keep their size times
    /// `borderScale`, and shrink together where `rect` is too small for them.
    void Sliced(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale = 1.0f);
    /// Paints shadow, outline and letters, all multiplied by `tint`.
    void Text(const TextLayout& layout, const Color& tint = kWhite);

private:
    struct TextPass;

    void Reset();
    void PaintPass(const TextLayout& layout, const TextPass& pass);
    void Quad(const TexturePtr& texture, const Rect& rect, const Color& color, const Rect& uv, float edge);
    FlatVertex Place(const PaintVertex& vertex, float edge) const;
    void Polygon(const TexturePtr& texture, std::span<const FlatVertex> corners);

    LayerQueue& _queue;
    GlyphAtlas& _glyphs;
    Mat4 _transform{1.0f};
    float _saturation = 1.0f;
    /// Four to a clip; a point p is kept where dot(plane, (p, 1)) is not negative.
    std::vector<Vec4> _clipPlanes;
};

} // namespace Engine

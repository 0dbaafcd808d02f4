#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace Engine {

/// How shadows look where they fall on a mesh. `Soft` reads the shadow map four times as often.
enum class ShadowEdge { None, Plain, Soft };

/// All of a mesh's look but its colour; meshes with equal shading can share a draw.
struct Shading {
    TexturePtr texture;
    Vec2 textureScale{1.0f};
    Vec2 textureOffset{0.0f};
    Blend blend = Blend::Solid;
    bool lit = true;
    ShadowEdge shadows = ShadowEdge::Plain;
    bool doubleSided = false;

    bool operator==(const Shading&) const = default;
};

/// One copy of a mesh.
struct MeshInstance {
    /// The top three rows of its local-to-world matrix, which never mirrors.
    std::array<Vec4, 3> rows{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
    Color color = kWhite;
};

/// A run of elements in one of a draw list's arrays.
struct DrawRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// One draw call of a mesh's triangles, once for each instance.
struct MeshDraw {
    /// None stands for the list's `merged` triangles.
    MeshPtr mesh;
    DrawRange indices;
    DrawRange instances;
    Shading shading;
};

/// A corner of a painted triangle, in the world or in pixels.
struct FlatVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Color32 color;
    /// In a distance field, the value at which the shape ends.
    float edge = 0.5f;
    float saturation = 1.0f;
};

/// One draw call of painted triangles: blended, unlit, two-sided.
struct FlatDraw {
    /// None is plain white.
    TexturePtr texture;
    DrawRange indices;
    /// Whether solid things in front hide it.
    bool depthTest = false;
};

/// The side of the square shadow map, in texels.
inline constexpr int kShadowMapSize = 1024;
/// The side of the square map of the shadows of what stands still, in texels of the shadow map's size.
inline constexpr int kStillShadowMapSize = 2048;

/// Where the shadows of the meshes that stand still are kept: they are drawn into a map larger than the frame's, once,
/// and the frame's part of it is copied into each frame's shadow map before the rest is drawn.
struct StillShadows {
    /// From the world to the still map's clip space.
    Mat4 projection{1.0f};
    /// Where the frame's shadow map begins in the still map, in texels along x and y.
    std::array<int, 2> offset{0, 0};
    /// Unique to one drawing of the still map: when it differs from the last one drawn, draw the still map anew.
    std::uint64_t revision = 0;
    /// The revision that this one differs from only in `changed`, or 0. A renderer that has drawn that one need only
    /// draw `changed` anew, from `stillRedrawn`; any other draws all of `stillCasters`.
    std::uint64_t amends = 0;
    /// Texels of the still map from x0, y0 up to x1, y1, not including those.
    std::array<int, 4> changed{0, 0, 0, 0};
};
/// The texels across which a distance field runs from 0 (far outside) through 0.5 (the edge) to 1.
inline constexpr float kDistanceFieldRange = 20.0f;

/// One frame as plain data: culled, sorted and batched. The host draws its four passes in order.
struct DrawList {
    int width = 1;
    int height = 1;
    Color background = kBlack;
    /// From the world to clip space (-1 to 1 on all axes).
    Mat4 viewProjection{1.0f};
    /// From pixels to clip space.
    Mat4 overlayProjection{1.0f};
    Vec3 cameraPosition = kZero;
    Quat cameraRotation = kNoRotation;
    Lighting lighting;
    /// From the world to the shadow map's clip space.
    Mat4 shadowProjection{1.0f};
    /// The world size of one texel of the shadow map.
    float shadowTexel = 0.0f;

    /// This frame's small meshes, already in world space.
    MeshData merged;
    std::vector<MeshInstance> instances;
    std::vector<FlatVertex> flatVertices;
    std::vector<std::uint32_t> flatIndices;

    std::vector<MeshDraw> shadowCasters;
    StillShadows stillShadows;
    /// Every mesh that stands still and casts a shadow, in a mesh of its own.
    std::vector<MeshDraw> stillCasters;
    /// Of `stillCasters`, the places of those that reach into the still map's `changed` texels.
    std::vector<std::uint32_t> stillRedrawn;
    /// Near to far.
    std::vector<MeshDraw> solids;
    /// See-through things and late render queues, in painting order.
    std::vector<std::variant<MeshDraw, FlatDraw>> layered;
    /// In pixels from the bottom left.
    std::vector<FlatDraw> overlay;

    Vec3 CameraForward() const { return cameraRotation * kForward; }
    bool HasShadows() const { return !shadowCasters.empty() || !stillCasters.empty(); }
    /// Leaves nothing to draw, and keeps the memory.
    void Clear();
};

} // namespace Engine

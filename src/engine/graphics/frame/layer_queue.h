#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace Engine {

/// Where a layer comes in the painting order; the members count in the order they stand in.
struct LayerOrder {
    enum class Stage { World, OverWorld, Overlay };

    Stage stage = Stage::World;
    int renderQueue = Material::kTransparentQueue;
    int sortingOrder = 0;
    /// Minus the distance from the camera.
    float nearness = 0.0f;

    auto operator<=>(const LayerOrder&) const = default;
};

/// Collects everything of a frame that is blended in order, sorts it by layer, and batches it: painted triangles join
/// an earlier draw of their texture as long as nothing drawn in between overlaps them on the screen.
class LayerQueue {
public:
    /// The list's projections must be set; without a camera, whatever is in the world is dropped.
    LayerQueue(DrawList& list, bool hasCamera) : _list(list), _hasCamera(hasCamera) {}

    float NearnessOf(const Vec3& position) const;
    /// What is added next belongs to a new layer. Layers of equal order keep the order they were begun in.
    void Begin(const LayerOrder& order);
    /// Adds a convex polygon, unless it is off the screen.
    void AddPolygon(const TexturePtr& texture, std::span<const FlatVertex> corners);
    void AddMesh(MeshDraw draw, const Bounds& worldBounds);
    /// Writes the draws into the list.
    void Finish();

private:
    /// Things of one layer that are drawn alike, one after another.
    struct Piece {
        LayerOrder order;
        std::size_t number = 0;
        /// A flat draw's indices are a run of `_indices`.
        std::variant<MeshDraw, FlatDraw> draw;
        /// In clip space.
        Rect area;
    };

    using Batch = std::vector<const Piece*>;

    std::optional<Rect> AreaOf(std::span<const FlatVertex> points) const;
    static Batch* FindBatchFor(const Piece& piece, std::vector<Batch>& batches);
    void Write(const Batch& batch);

    DrawList& _list;
    bool _hasCamera;
    LayerOrder _order;
    bool _layerIsEmpty = true;
    std::vector<Piece> _pieces;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine

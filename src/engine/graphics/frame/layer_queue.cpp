/*
 * Gathers polygons and meshes as pieces, each with an order, a running number and a screen area,
 * and turns them into few draws. Begin sets the order that the pieces after it take. Finish sorts
 * the pieces, lets flat ones join earlier batches, and writes the batches out. Vertices go
 * straight into the list, but indices wait in a buffer of the queue's own, because the sort
 * decides their final sequence.
 */
#include "engine/graphics/frame/layer_queue.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include "engine/graphics/frame/mesh_item.h"

namespace Engine {
namespace {

using Stage = LayerOrder::Stage;

const Rect kWholeScreen{Vec2(-1.0f), Vec2(1.0f)};

} // namespace

float LayerQueue::NearnessOf(const Vec3& position) const {
    // Something 5 units ahead gives -5 and something 2 ahead gives -2, so an ascending sort paints
    // the farther one first.
    return glm::dot(_list.CameraForward(), _list.cameraPosition - position);
}

void LayerQueue::Begin(const LayerOrder& order) {
    _order = order;
    // Makes the next polygon open a piece of its own even when its texture matches the last one's,
    // because a piece has a single order.
    _layerIsEmpty = true;
}

void LayerQueue::AddPolygon(const TexturePtr& texture, std::span<const FlatVertex> corners) {
    const std::optional<Rect> area = corners.size() >= 3 ? AreaOf(corners) : std::nullopt;
    if (!area) {
        return;
    }
    const FlatDraw* last = _layerIsEmpty ? nullptr : std::get_if<FlatDraw>(&_pieces.back().draw);
    if (last == nullptr || last->texture != texture) {
        const FlatDraw draw{texture, RangeFrom(_indices.size(), _indices), _order.stage == Stage::World};
        _pieces.push_back({_order, _pieces.size(), draw, *area});
        _layerIsEmpty = false;
    }

    const auto first = static_cast<std::uint32_t>(_list.flatVertices.size());
    _list.flatVertices.insert(_list.flatVertices.end(), corners.begin(), corners.end());
    // Fans out from the first corner, which is why the polygon must be convex: four corners give
    // the triangles 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }

    Piece& piece = _pieces.back();
    DrawRange& indices = std::get<FlatDraw>(piece.draw).indices;
    // The run can grow in place, since the last piece's indices are also the last in the buffer.
    indices = RangeFrom(indices.first, _indices);
    piece.area = {glm::min(piece.area.min, area->min), glm::max(piece.area.max, area->max)};
}

void LayerQueue::AddMesh(MeshDraw draw, const Bounds& worldBounds) {
    std::array<FlatVertex, 8> corners;
    for (unsigned i = 0; i < corners.size(); ++i) {
        // The bits of i pick the minimum or maximum on each axis: i = 5 takes the largest x, the
        // smallest y and the largest z.
        corners[i].position = glm::mix(worldBounds.min, worldBounds.max, glm::bvec3(i & 1, i & 2, i & 4));
    }
    if (const std::optional<Rect> area = AreaOf(corners)) {
        _pieces.push_back({_order, _pieces.size(), std::move(draw), *area});
        _layerIsEmpty = false;
    }
}

void LayerQueue::Finish() {
    // Batches point into the pieces, so the sort must be done before the first batch is made.
    std::ranges::sort(_pieces, {}, [](const Piece& piece) { return std::tie(piece.order, piece.number); });
    std::vector<Batch> batches;
    for (const Piece& piece : _pieces) {
        Batch* batch = FindBatchFor(piece, batches);
        (batch != nullptr ? *batch : batches.emplace_back()).push_back(&piece);
    }
    for (const Batch& batch : batches) {
        Write(batch);
    }
}

std::optional<Rect> LayerQueue::AreaOf(std::span<const FlatVertex> points) const {
    const bool inWorld = _order.stage != Stage::Overlay;
    if (inWorld && !_hasCamera) {
        return std::nullopt;
    }
    const Mat4& projection = inWorld ? _list.viewProjection : _list.overlayProjection;
    // Starts inside out, so that the first point in front of the camera sets both ends.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    std::size_t behindCamera = 0;
    for (const FlatVertex& point : points) {
        const Vec4 clip = projection * Vec4(point.position, 1.0f);
        if (clip.w > 0.0f) {
            area = {glm::min(area.min, Vec2(clip) / clip.w), glm::max(area.max, Vec2(clip) / clip.w)};
        } else {
            ++behindCamera;
        }
    }
    // Points with w at or below 0 have no usable place on the screen. A shape partly behind the
    // camera therefore counts as covering all of it, which keeps it and stops later pieces from
    // joining batches before it.
    if (behindCamera > 0 && behindCamera < points.size()) {
        return kWholeScreen;
    }
    return area.Overlaps(kWholeScreen) ? std::optional(area) : std::nullopt;
}

// Looks from the newest batch back for one with the piece's texture. Joining paints the piece
// earlier, so the search ends at a batch that overlaps it: with textures A, B, A, the third piece
// joins the first only if it is clear of the second. A mesh gets null and so a batch of its own.
LayerQueue::Batch* LayerQueue::FindBatchFor(const Piece& piece, std::vector<Batch>& batches) {
    const auto* draw = std::get_if<FlatDraw>(&piece.draw);
    for (auto batch = batches.rbegin(); draw != nullptr && batch != batches.rend(); ++batch) {
        const Piece& leader = *batch->front();
        if (leader.order.stage != piece.order.stage) {
            break;
        }
        if (const auto* other = std::get_if<FlatDraw>(&leader.draw); other && other->texture == draw->texture) {
            return &*batch;
        }
        if (std::ranges::any_of(*batch, [&](const Piece* member) { return member->area.Overlaps(piece.area); })) {
            break;
        }
    }
    return nullptr;
}

void LayerQueue::Write(const Batch& batch) {
    const Piece& leader = *batch.front();
    if (std::holds_alternative<MeshDraw>(leader.draw)) {
        _list.layered.push_back(leader.draw);
        return;
    }
    const std::size_t first = _list.flatIndices.size();
    for (const Piece* piece : batch) {
        const DrawRange run = std::get<FlatDraw>(piece->draw).indices;
        const auto indices = std::span(_indices).subspan(run.first, run.count);
        _list.flatIndices.insert(_list.flatIndices.end(), indices.begin(), indices.end());
    }
    // The leader's texture and depth test hold for the whole batch, since its members share
    // texture and stage.
    FlatDraw draw = std::get<FlatDraw>(leader.draw);
    draw.indices = RangeFrom(first, _list.flatIndices);
    if (leader.order.stage == Stage::Overlay) {
        _list.overlay.push_back(std::move(draw));
    } else {
        _list.layered.emplace_back(std::move(draw));
    }
}

} // namespace Engine

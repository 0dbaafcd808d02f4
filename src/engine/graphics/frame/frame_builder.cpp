/*
 * Routes each submitted mesh by its look: see-through, fading and late-queue ones go to the layer
 * queue, static solid ones to the static batches, and the rest to the solid batcher. Painted
 * things reach the same layer queue through the painter. Finish comes last, and flushes the
 * statics while the solid batcher can still take them.
 */
#include "engine/graphics/frame/frame_builder.h"

#include "engine/graphics/frame/static_batches.h"

namespace Engine {
namespace {

/// Queues from here on are drawn far to near, among the see-through things.
constexpr int kFirstLayeredQueue = 2501;
/// A fading mesh loses its shadow below this alpha.
constexpr float kFaintestCaster = 0.5f;

/// Soft edges matter on the ground, and cost most on the small triangles of everything else.
ShadowEdge ShadowEdgeOn(const MeshOptions& options) {
    if (!options.receivesShadows) {
        return ShadowEdge::None;
    }
    return options.castsShadows ? ShadowEdge::Plain : ShadowEdge::Soft;
}

} // namespace

FrameBuilder::FrameBuilder(DrawList& list, bool hasCamera, StaticBatches& statics, MergedCopies& copies,
                           GlyphAtlas& glyphs)
    : _list(list),
      _statics(statics),
      _view(list.viewProjection),
      _solids(list, copies),
      _layers(list, hasCamera),
      _painter(_layers, glyphs) {
    // Place 0 holds an untransformed white instance, for draws whose vertices already carry their
    // transform and tint.
    _list.instances.assign(1, MeshInstance());
}

void FrameBuilder::AddMesh(MeshPart part, const Material& material, const MeshOptions& options) {
    const Bounds bounds = part.mesh->LocalBounds().Transformed(part.transform);
    const float alpha = part.tint.a;
    // Such a part casts no shadow either. A flat one of size (1, 0, 1) still counts as visible.
    if (alpha <= 0.0f || bounds.Size() == kZero) {
        return;
    }
    const bool solid = material.blend == Blend::Solid;
    const bool fading = solid && alpha < 1.0f;
    // With alpha 0.4, a solid material that names no queue of its own moves to the transparent
    // queue, and casts no shadow because 0.4 is below kFaintestCaster.
    const int renderQueue =
        material.renderQueue.value_or(solid && !fading ? Material::kSolidQueue : Material::kTransparentQueue);
    // The part is moved away here, so its bounds and alpha had to be read above.
    MeshItem item{
        .part = std::move(part),
        .shading = {material.texture, material.textureScale, material.textureOffset, material.blend, material.lit,
                    ShadowEdgeOn(options), material.doubleSided},
        .castsShadows = options.castsShadows && solid && alpha >= kFaintestCaster,
    };

    if (!solid || fading || renderQueue >= kFirstLayeredQueue) {
        // AddLayered only reads the item; it must run before the next call, which moves it.
        AddLayered(item, bounds, renderQueue, fading);
        _solids.AddShadowOnly(std::move(item), bounds);
    } else if (options.isStatic) {
        _statics.Add(std::move(item), bounds.Center());
    } else {
        _solids.Add(std::move(item), bounds);
    }
}

StillCasters FrameBuilder::Finish() {
    StillCasters stillCasters;
    _statics.Flush(_solids, _list.stillCasters, stillCasters);
    if (!_list.lighting.HasShadows()) {
        _list.stillCasters.clear();
    }
    _solids.Finish();
    _layers.Finish();
    return stillCasters;
}

void FrameBuilder::AddLayered(const MeshItem& item, const Bounds& worldBounds, int renderQueue, bool fading) {
    if (!_view.MayContain(worldBounds)) {
        return;
    }
    const MeshPart& part = item.part;
    MeshDraw draw{.instances = kPlainInstance, .shading = item.shading};
    // An instance's matrix may not mirror, so a mirrored part is written into the merged triangles
    // in world space; any other part shares its mesh and adds one instance.
    if (Mirrors(part.transform)) {
        const std::size_t first = _list.merged.indices.size();
        _list.merged.Append(part.mesh->Data(), part.transform, part.tint);
        draw.indices = RangeFrom(first, _list.merged.indices);
    } else {
        draw.mesh = part.mesh;
        draw.indices = RangeFrom(0, part.mesh->Data().indices);
        draw.instances.first = static_cast<std::uint32_t>(_list.instances.size());
        _list.instances.push_back(ToInstance(part));
    }

    _layers.Begin({.renderQueue = renderQueue, .nearness = _layers.NearnessOf(worldBounds.Center())});
    if (fading) {
        // Its depth goes first, so that only its nearest faces are blended.
        draw.shading.blend = Blend::Mask;
        // Passes a copy, as the same draw is added again with another blend. Both pieces have the
        // same order, and the lower piece number keeps this one first.
        _layers.AddMesh(draw, worldBounds);
        draw.shading.blend = Blend::Transparent;
    }
    _layers.AddMesh(std::move(draw), worldBounds);
}

} // namespace Engine

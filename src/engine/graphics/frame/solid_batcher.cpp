/*
 * Gathers meshes by shading and turns them into draws at the end. The adding methods cull an item
 * against the camera and the sun, then file what remains under its shading. Finish splits the
 * groups into batches, sorts those by depth and writes instances or merged triangles into the
 * shared draw list. Batches point at the gathered entries, so nothing may be added once Finish has
 * begun. The groups are not emptied afterwards, so a batcher serves one frame.
 */
#include "engine/graphics/frame/solid_batcher.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/graphics/frame/merged_copies.h"

namespace Engine {
namespace {

/// A draw call of its own is worth it when it spares copying this many vertices each frame.
constexpr std::size_t kVerticesWorthADraw = 1500;

} // namespace

SolidBatcher::SolidBatcher(DrawList& list, MergedCopies& copies)
    : _list(list), _copies(copies), _view(list.viewProjection) {
    if (list.lighting.HasShadows()) {
        _sunView.emplace(list.shadowProjection);
    }
}

void SolidBatcher::Add(MeshItem item, const Bounds& worldBounds) {
    Add(std::move(item), worldBounds, _view.MayContain(worldBounds));
}

void SolidBatcher::AddShadowOnly(MeshItem item, const Bounds& worldBounds) {
    Add(std::move(item), worldBounds, false);
}

void SolidBatcher::AddPictureOnly(MeshItem item, const Bounds& worldBounds) {
    item.castsShadows = false;
    Add(std::move(item), worldBounds);
}

void SolidBatcher::Add(MeshItem item, const Bounds& worldBounds, bool inPicture) {
    const bool inShadowMap = item.castsShadows && MayShadeTheView(worldBounds);
    if (!inPicture && !inShadowMap) {
        return;
    }
    auto group = std::ranges::find(_groups, item.shading, &Group::shading);
    if (group == _groups.end()) {
        group = _groups.insert(group, {.shading = std::move(item.shading)});
    }
    const Vec3 forward = _list.CameraForward();
    // The depth is measured along the view direction: looking along +z at a box from z = 2 to z =
    // 6, it is 4 + 4 / 2 = 6. The camera's position is left out, as it would shift every depth
    // alike.
    group->entries.push_back({
        .part = std::move(item.part),
        .passes = !inPicture    ? Passes::Shadow
                  : inShadowMap ? Passes::Both
                                : Passes::Picture,
        .depth = glm::dot(forward, worldBounds.Center()) + glm::dot(glm::abs(forward), worldBounds.Size()) / 2,
    });
}

bool SolidBatcher::MayShadeTheView(const Bounds& worldBounds) const {
    if (!_sunView || !_sunView->MayContain(worldBounds)) {
        return false;
    }
    const Vec3 sun = _list.lighting.sunDirection;
    // Follows the sun's ray from the top of the box to the floor: with the sun at (0.42, -0.82,
    // 0.39) and the top 1.64 above the floor, the slide is (0.84, -1.64, 0.78). `_sunView` exists
    // only while the sun points down, so the divisor is positive.
    const Vec3 toFloor = sun * (std::max(worldBounds.max.y - _list.lighting.floorHeight, 0.0f) / -sun.y);
    Bounds shaded = worldBounds;
    shaded.Include(Bounds{worldBounds.min + Flat(toFloor), worldBounds.max + Flat(toFloor)});
    shaded.min.y = std::min(shaded.min.y, _list.lighting.floorHeight);
    return _view.MayContain(shaded);
}

void SolidBatcher::Finish() {
    std::vector<Batch> batches;
    for (const Group& group : _groups) {
        Split(group, batches);
    }
    std::ranges::sort(batches, {}, &Batch::depth);
    for (Batch& batch : batches) {
        Write(batch);
    }
}

void SolidBatcher::Split(const Group& group, std::vector<Batch>& batches) {
    std::unordered_map<const Mesh*, std::size_t> vertexTotals;
    for (const Entry& entry : group.entries) {
        vertexTotals[entry.part.mesh.get()] += entry.part.mesh->Data().vertices.size();
    }

    std::unordered_map<const Mesh*, std::size_t> batchOfMesh;
    for (const Entry& entry : group.entries) {
        const MeshPart& part = entry.part;
        // A mesh of 500 vertices reaches the limit with three copies. Mirrored parts are merged
        // even then, because `MeshData::Append` reverses their winding and `ToInstance` does not.
        const bool instanced = vertexTotals[part.mesh.get()] >= kVerticesWorthADraw && !Mirrors(part.transform);
        // The null key gathers the group's merged parts in one batch. An index is kept, not a
        // pointer, because `batches` may move its elements as it grows.
        const auto [known, isNew] = batchOfMesh.try_emplace(instanced ? part.mesh.get() : nullptr, batches.size());
        if (isNew) {
            batches.push_back(
                {.shading = group.shading, .mesh = instanced ? part.mesh : nullptr, .depth = entry.depth});
        }
        Batch& batch = batches[known->second];
        batch.members.push_back(&entry);
        batch.depth = std::min(batch.depth, entry.depth);
    }
}

void SolidBatcher::Write(Batch& batch) {
    // Equal depths fall back to the entry's address, which is the order of adding, since a batch's
    // members all lie in one group's vector.
    std::ranges::sort(batch.members, {},
                      [](const Entry* entry) { return std::tuple(entry->passes, entry->depth, entry); });

    // A batch grows by instances or by indices; each pass draws a run of those.
    const auto written = [&] {
        return static_cast<std::uint32_t>(batch.mesh ? _list.instances.size() : _list.merged.indices.size());
    };
    DrawRange picture{written(), 0};
    DrawRange shadow = picture;
    for (const Entry* entry : batch.members) {
        const std::uint32_t before = written();
        if (batch.mesh) {
            _list.instances.push_back(ToInstance(entry->part));
        } else {
            _copies.Append(_list.merged, entry->part);
        }
        const std::uint32_t added = written() - before;
        // If a Picture, a Both and a Shadow member add 6 indices each from 100 on, `picture`
        // becomes {100, 12} and `shadow` {106, 12}: the runs share the middle.
        picture.count += entry->passes == Passes::Shadow ? 0 : added;
        (entry->passes == Passes::Picture ? shadow.first : shadow.count) += added;
    }

    const auto draw = [&](DrawRange run, std::vector<MeshDraw>& pass) {
        if (run.count > 0) {
            pass.push_back(batch.mesh
                               ? MeshDraw{batch.mesh, RangeFrom(0, batch.mesh->Data().indices), run, batch.shading}
                               : MeshDraw{nullptr, run, kPlainInstance, batch.shading});
        }
    };
    draw(picture, _list.solids);
    draw(shadow, _list.shadowCasters);
}

} // namespace Engine

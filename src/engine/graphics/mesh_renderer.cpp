/*
 * Hands the mesh, its world matrix and its tint to the frame builder on each submission, and tells
 * the builder whether it has held still long enough to be joined.
 */
#include "engine/graphics/mesh_renderer.h"

#include <algorithm>

#include "engine/graphics/frame/frame_builder.h"

namespace Engine {

MeshRenderer::MeshRenderer(MeshPtr shown, MaterialPtr look) : mesh(std::move(shown)) {
    material = std::move(look);
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetTransform().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(FrameBuilder& frame) {
    if (!mesh) {
        return;
    }
    const Mat4 place = GetTransform().WorldMatrix();
    const Color tint = BaseColor();
    if (isStatic) {
        // Joining anew each frame while it moves would cost more than drawing it apart.
        const bool moved = _submitted && (place != _lastPlace || tint != _lastTint);
        // The count starts full, so a static renderer is joined from its first submission. After a
        // move it goes back to 0 and needs 30 unmoved submissions; the cap keeps it from growing
        // without end.
        _stillFrames = moved ? 0 : std::min(_stillFrames + 1, kSettlingFrames);
        _lastPlace = place;
        _lastTint = tint;
        _submitted = true;
    }
    frame.AddMesh({mesh, place, tint}, SharedMaterial(),
                  {castsShadows, receivesShadows, isStatic && _stillFrames >= kSettlingFrames});
}

} // namespace Engine

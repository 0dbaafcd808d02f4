#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/frame/frame_builder.h"

namespace Engine {

MeshRenderer::MeshRenderer(MeshPtr shown, MaterialPtr look) : mesh(std::move(shown)) {
    material = std::move(look);
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetTransform().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(FrameBuilder& frame) {
    if (mesh) {
        frame.AddMesh({mesh, GetTransform().WorldMatrix(), BaseColor()}, SharedMaterial(),
                      {castsShadows, receivesShadows, isStatic});
    }
}

} // namespace Engine

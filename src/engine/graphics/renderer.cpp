/*
 * Enters a renderer in the app's `Graphics` while it is enabled, and gives it a material to draw
 * with.
 */
#include "engine/graphics/renderer.h"

#include "engine/core/app.h"
#include "engine/graphics/graphics.h"

namespace Engine {
namespace {

const Material kPlainMaterial;

} // namespace

Material& Renderer::OwnMaterial() {
    // Once `material` is the copy made here, it is returned as it is; assigning another material
    // makes the next call copy again.
    if (!material || material != _ownMaterial) {
        material = _ownMaterial = Material::Create(SharedMaterial());
    }
    return *material;
}

const Material& Renderer::SharedMaterial() const {
    return material ? *material : kPlainMaterial;
}

void Renderer::OnEnable() {
    App::Current().Get<Graphics>().Add(*this);
}

void Renderer::OnDisable() {
    App::Current().Get<Graphics>().Remove(*this);
}

} // namespace Engine

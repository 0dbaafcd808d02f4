/*
 * Turns models into static renderers under the parent object, and adds an obstacle for those that
 * must block the way.
 */
#include "apps/salon/building/scenery.h"

#include "apps/common/models/add_model.h"
#include "apps/salon/builders/layers.h"
#include "engine/graphics/world_text.h"

namespace Game::Orchidia {
namespace {

Ref<MeshRenderer> AddStill(Object& parent, const Model& model, Vec3 at, float yaw) {
    const auto renderer = AddModel(parent, "Scenery", ToMesh(model), {.at = at, .turn = {0, yaw, 0}});
    // Whatever is added here must stay where it is put.
    renderer->isStatic = true;
    return renderer;
}

} // namespace

void Scenery::Lay(const Model& model, Vec3 at) {
    AddStill(_parent, model, at, 0)->castsShadows = false;
}

void Scenery::Stand(const Model& model, Vec3 at, float yaw) {
    AddStill(_parent, model, at, yaw);
}

void Scenery::Furnish(const Model& model, Vec3 at, float yaw) {
    // The model is turned before it becomes a mesh, so that the local bounds already fit the
    // turned shape: a wall 4 by 0.2 at 90 degrees gives a box 0.2 by 4. Turning the renderer
    // instead would leave the box unturned. The height in `at` does not affect the obstacle.
    const Bounds box = AddStill(_parent, model.Turn(0, yaw, 0), at, 0)->mesh->LocalBounds();
    AddObstacle(_parent, ObstacleOn({{at.x + box.min.x, at.z + box.min.z}, {at.x + box.max.x, at.z + box.max.z}}));
}

void Scenery::Write(std::string text, Color color, float size, Vec3 at, float lean) {
    const auto lettering = _parent.Add<WorldText>("Lettering", {.at = at, .turn = {lean, 0, 0}});
    lettering->text = std::move(text);
    lettering->style = {.size = size, .color = color, .bold = true};
    lettering->sortingOrder = -1;
}

} // namespace Game::Orchidia

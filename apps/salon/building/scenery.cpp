#include "apps/salon/building/scenery.h"

#include "apps/common/models/add_model.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"

namespace Game::Orchidia {
namespace {

/// Taller than any bill is thrown, so that none comes to rest on top of the furniture.
constexpr float kObstacleHeight = 6;

Ref<MeshRenderer> AddStill(Object& parent, const Model& model, Vec3 at, float yaw) {
    const auto renderer = AddModel(parent, "Scenery", ToMesh(model), {.at = at, .turn = {0, yaw, 0}});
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
    const Model placed = model.Turn(0, yaw, 0);
    AddObstacle(_parent, AddStill(_parent, placed, at, 0)->mesh->LocalBounds()).GetTransform().Translate(at);
}

void Scenery::Write(std::string text, Color color, float size, Vec3 at, float lean) {
    const auto lettering = _parent.Add<WorldText>("Lettering", {.at = at, .turn = {lean, 0, 0}});
    lettering->text = std::move(text);
    lettering->style = {.size = size, .color = color, .bold = true};
    lettering->sortingOrder = -1;
}

Object& AddObstacle(Object& parent, const Rect& floor) {
    Object& obstacle = parent.AddChild("Obstacle", {.at = {floor.Center().x, kObstacleHeight / 2, floor.Center().y}});
    obstacle.AddComponent<BoxCollider>(Vec3{floor.Size().x, kObstacleHeight, floor.Size().y});
    return obstacle;
}

Object& AddObstacle(Object& parent, const Bounds& footprint) {
    return AddObstacle(parent, Rect{{footprint.min.x, footprint.min.z}, {footprint.max.x, footprint.max.z}});
}

} // namespace Game::Orchidia

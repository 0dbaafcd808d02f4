#pragma once

#include <string>

#include "apps/common/models/model.h"
#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace Game::Orchidia {

/// Puts things that never move under one object. Places are in that object's space.
class Scenery {
public:
    explicit Scenery(Object& parent) : _parent(parent) {}

    /// Floors, rugs and whatever else throws no shadow.
    void Lay(const Model& model, Vec3 at = kZero);
    /// For what is out of everybody's way.
    void Stand(const Model& model, Vec3 at = kZero, float yaw = 0);
    /// Also keeps everybody from walking through it.
    void Furnish(const Model& model, Vec3 at = kZero, float yaw = 0);
    /// Lettering `size` high that reads along +z; tipped back by `lean` degrees, and at 90 lying on the floor.
    void Write(std::string text, Color color, float size, Vec3 at, float lean = 0);

private:
    Object& _parent;
};

/// The obstacle that stands on a piece of floor: taller than any bill is thrown, so that none comes to rest on it.
constexpr Bounds ObstacleOn(const Rect& floor) {
    return {{floor.min.x, 0, floor.min.y}, {floor.max.x, 6, floor.max.y}};
}

} // namespace Game::Orchidia

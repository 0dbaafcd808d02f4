#include "engine/physics/volume.h"

#include <algorithm>

namespace Engine {
namespace {

/// Sizes closer than this are the same; world scales pick up rounding errors as their objects turn.
constexpr float kSizeTolerance = 1e-4f;

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

} // namespace

bool Volume::IsVoid() const {
    return Largest(halfSize) < kSizeTolerance;
}

bool Volume::HasFormOf(const Volume& other) const {
    return kind == other.kind && Largest(glm::abs(halfSize - other.halfSize)) < kSizeTolerance;
}

float Volume::InnerRadius() const {
    return -Largest(-halfSize);
}

Vec3 Volume::WorldExtents() const {
    const auto reach = [&](Vec3 axis) { return glm::abs(rotation * axis); };
    if (kind == Kind::Box) {
        return reach(kRight) * halfSize.x + reach(kUp) * halfSize.y + reach(kForward) * halfSize.z;
    }
    return reach(kUp) * (halfSize.y - halfSize.x) + halfSize.x;
}

} // namespace Engine

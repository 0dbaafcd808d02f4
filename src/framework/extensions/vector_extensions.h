#pragma once

#include "framework/prelude.h"

namespace VeskStudio::VectorExtensions {

constexpr Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}

/// `V` is `Vec2` or `Vec3`.
template <class V>
constexpr V WithX(V v, float value) {
    v.x = value;
    return v;
}

template <class V>
constexpr V WithY(V v, float value) {
    v.y = value;
    return v;
}

template <class V>
constexpr Vec3 WithZ(V v, float value) {
    return {v.x, v.y, value};
}

template <class V>
constexpr V WithAddX(V v, float amount) {
    return WithX(v, v.x + amount);
}

template <class V>
constexpr V WithAddY(V v, float amount) {
    return WithY(v, v.y + amount);
}

constexpr Vec3 WithAddZ(Vec3 v, float amount) {
    return WithZ(v, v.z + amount);
}

/// The axis runs through the origin. A zero direction gives the origin, or for a line `pointOnLine`.
Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized = false);
Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);

bool IsNaNOrInfinity(Vec3 v);

/// The velocity with which a body thrown at `initAngle` degrees lands on the target. Zero for an angle of 0, and not
/// a number for a target that cannot be reached at that angle: test it with `IsNaNOrInfinity`.
Vec3 CalculateShootPhysics(Vec3 objectPosition, Vec3 targetPosition, float initAngle);

/// `size` scaled by every ancestor of the transform, but not by the transform itself.
Vec3 GetTrueScale(const Transform& transform1, Vec3 size);

} // namespace VeskStudio::VectorExtensions

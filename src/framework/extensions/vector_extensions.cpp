/*
 * Projections onto axes and lines, throw velocities and scales. A line is treated as an axis: the
 * point is shifted by `pointOnLine`, projected, and shifted back.
 */
#include "framework/extensions/vector_extensions.h"

#include "engine/physics/physics.h"

namespace VeskStudio::VectorExtensions {

Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized) {
    const Vec3 direction = isNormalized ? axisDirection : Normalized(axisDirection);
    // Holds only for a direction of length 1: the point (3, 4, 0) on the x axis gives 3 and so (3,
    // 0, 0).
    return direction * glm::dot(point, direction);
}

Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized) {
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

bool IsNaNOrInfinity(Vec3 v) {
    return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
}

Vec3 CalculateShootPhysics(Vec3 objectPosition, Vec3 targetPosition, float initAngle) {
    if (initAngle == 0) {
        return kZero;
    }
    const float gravity = Length(Physics::kGravity);
    const float angle = initAngle * kDegToRad;
    const Vec3 overGround = Flat(targetPosition - objectPosition);
    const float distance = Length(overGround);
    const float drop = objectPosition.y - targetPosition.y;

    // The horizontal speed at which the fall under gravity meets the target. With gravity 10, 45
    // degrees and a level target 10 away it is sqrt(500 / 10), about 7.07. A target above the line
    // of throw makes the divisor negative and the root NaN.
    const float groundSpeed = std::sqrt(0.5f * gravity * distance * distance / (distance * std::tan(angle) + drop));
    return (Normalized(overGround) + kUp * std::tan(angle)) * groundSpeed;
}

Vec3 GetTrueScale(const Transform& transform1, Vec3 size) {
    const auto parent = transform1.Parent();
    return parent ? size * parent->WorldScale() : size;
}

} // namespace VeskStudio::VectorExtensions

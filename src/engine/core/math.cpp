/*
 * Computes limits, springs, angles and rotations on top of glm. Normalizing turns a vector too
 * short to have a direction into exactly zero, and the functions that build rotations compare with
 * that zero to catch a missing axis. Angles come in and go out as degrees but are radians inside,
 * and rotations are taken to be unit quaternions.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kNegligibleLength = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = Length(v);
    // A NaN length fails the comparison too and so gives zero.
    return length > kNegligibleLength ? v / length : V{};
}

template <class V>
V Shortened(V v, float maxLength) {
    // A vector within the limit comes back unchanged; (3, 4) limited to 2.5 becomes (1.5, 2).
    return Length(v) > maxLength ? NormalizedOrZero(v) * maxLength : v;
}

template <class T>
T Spring(T from, T to, T& velocity, float smoothTime, float seconds) {
    // The floor keeps the division finite when smoothTime is zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * seconds);
    const T gap = from - to;
    // Solves the spring exactly for the step instead of adding up forces, so a long frame cannot
    // make it explode. From 1 to 0 at rest, with smoothTime 1 and seconds 0.5, drift is 1 and
    // decay 0.368: the result is 0.736 and the velocity -0.736.
    const T drift = (velocity + gap * omega) * seconds;
    velocity = (velocity - drift * omega) * decay;
    return to + (gap + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // Crossing with a nearly parallel axis would give almost zero, hence the switch to up near z.
    return Normalized(glm::cross(std::abs(unit.z) < 0.9f ? kForward : kUp, unit));
}

} // namespace

float Repeat(float value, float length) {
    // Floor, not truncation, wraps negatives upwards: -30 in 360 gives 330. The clamp catches
    // rounding, and a tiny negative value can still give length itself.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because it passes through Clamp, and casting it or an out-of-range
    // double to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float Damping(float sharpness, float seconds) {
    return 1 - std::exp(-sharpness * seconds);
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
    return Spring(from, to, velocity, smoothTime, seconds);
}

float Angle(Vec3 a, Vec3 b) {
    // The lengths of a and b cancel out, so neither need be a unit vector, and a zero vector gives
    // 0. Unlike an arc cosine, this stays accurate near 0 and 180.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    if (degrees == kZero) {
        return kNoRotation;
    }
    const Vec3 half = degrees * (kDegToRad / 2);
    return Quat{std::cos(half.y), 0, std::sin(half.y), 0} * Quat{std::cos(half.x), std::sin(half.x), 0, 0} *
           Quat{std::cos(half.z), 0, 0, std::sin(half.z)};
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis. Near zero, the arc tangents for y and z would
    // read only rounding noise.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-3f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Facing straight up or down, y and z turn about the same axis: y gets all of it.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    const auto wrap = [](float radians) {
        const float degrees = radians * kRadToDeg;
        // An angle just below zero becomes 0 instead of jumping to almost 360, while -90 becomes
        // 270.
        return degrees < -1e-3f ? degrees + 360 : std::max(0.f, degrees);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) {
        return kNoRotation;
    }
    const Vec3 x = Normalized(glm::cross(up, z));
    // When up is zero or parallel to forward there is no sideways axis, so the roll is left to
    // FromToRotation.
    return x == kZero ? FromToRotation(kForward, z) : glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Without a cross product the directions are equal, where the angle is 0 and the axis is
    // irrelevant, or opposite, where any perpendicular serves for the half turn.
    return AngleAxis(Angle(from, to), axis == kZero ? AnyPerpendicular(from) : axis);
}

Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returning the target within reach also avoids dividing by a zero angle. At 90 degrees apart
    // with a limit of 30, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // at most 180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

} // namespace Engine

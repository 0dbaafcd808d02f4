#pragma once

#include "engine/core/math.h"

/// A pose holds one `Vec4` for each channel: its departure from rest. Blending clips is then a weighted sum for every
/// kind of channel, and a clip that lacks a channel simply adds nothing to it.
namespace Engine::PoseValue {

inline Vec4 OfOffset(Vec3 offset) {
    return {offset, 0};
}
inline Vec3 ToPosition(Vec4 value, Vec3 rest) {
    return rest + Vec3(value);
}

inline Vec4 OfFactor(Vec3 factor) {
    return {factor - kOne, 0};
}
inline Vec3 ToScale(Vec4 value, Vec3 rest) {
    return rest * (kOne + Vec3(value));
}

/// The quaternion keeps the sign that the angles give it, so that blends go the way the angles were written.
inline Vec4 OfTurn(Vec3 eulerAngles) {
    const Quat turn = Euler(eulerAngles);
    return {turn.x, turn.y, turn.z, turn.w - 1};
}
inline Quat ToRotation(Vec4 value, Quat rest) {
    return rest * glm::normalize(Quat(value.w + 1, value.x, value.y, value.z));
}

/// Numbers are absolute, so the second component sums up how much weight has been taken from the rest value.
inline Vec4 OfNumber(float number) {
    return {number, 1, 0, 0};
}
inline float ToNumber(Vec4 value, float rest) {
    return value.x + rest * (1 - value.y);
}

} // namespace Engine::PoseValue

#include "engine/graphics/frame/shadow_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/draw_list.h"

namespace Engine {
namespace {

/// Shadows are sure to fall on things up to this high above the floor.
constexpr float kReceiverHeight = 3.0f;
/// How far towards the sun, from the nearest receiver, things still cast their shadow.
constexpr float kCasterReach = 15.0f;
constexpr float kSizeStep = 2.0f;
constexpr float kSpareRoom = 0.37f;

Vec3 Unproject(const Mat4& clipToWorld, Vec3 point) {
    const Vec4 world = clipToWorld * Vec4(point, 1.0f);
    return Vec3(world) / world.w;
}

/// How far a ray goes before it has come down to `height`.
float DistanceDownTo(float height, Vec3 origin, Vec3 direction, float limit) {
    if (origin.y <= height) {
        return 0.0f;
    }
    return direction.y < 0.0f ? std::min((height - origin.y) / direction.y, limit) : limit;
}

} // namespace

ShadowView FitShadowView(const Mat4& viewProjection, const Lighting& lighting) {
    const Vec3 sun = Normalized(lighting.sunDirection);
    // Keeping the map's rows across the z axis wastes least of it on a camera that looks along z.
    const Vec3 up = std::abs(sun.z) < 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 toSunSpace = glm::lookAtLH(Vec3(0.0f), sun, up);
    const Mat4 clipToWorld = glm::inverse(viewProjection);
    const float floor = lighting.floorHeight;
    const float ceiling = floor + kReceiverHeight;

    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 origin = Unproject(clipToWorld, Vec3(corner, -1.0f));
        const Vec3 direction = Normalized(Unproject(clipToWorld, Vec3(corner, 0.9f)) - origin);
        for (const float height : {floor, ceiling}) {
            Vec3 point = origin + direction * DistanceDownTo(height, origin, direction, lighting.shadowDistance);
            point.y = height;
            const Vec3 seen(toSunSpace * Vec4(point, 1.0f));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }

    const Vec2 size = glm::ceil((Vec2(high - low) + kSpareRoom) / kSizeStep) * kSizeStep;
    const Vec2 texel = size / float{kShadowMapSize};
    const Vec2 corner = glm::floor((Vec2(low + high) - size) * 0.5f / texel) * texel;
    const Mat4 box = glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y, corner.y + size.y, low.z - kCasterReach,
                                     high.z + kSpareRoom);
    return {box * toSunSpace, std::max(texel.x, texel.y)};
}

} // namespace Engine

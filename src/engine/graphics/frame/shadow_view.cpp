#include "engine/graphics/frame/shadow_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/graphics/draw_list.h"

namespace Engine {
namespace {

/// Shadows are sure to fall on things up to this high above the floor.
constexpr float kReceiverHeight = 3.0f;
/// Things cast their shadow from up to this high above those.
constexpr float kCasterReach = 15.0f;
constexpr float kSizeStep = 2.0f;
/// Being no round number, it also keeps round camera settings off the brink between two sizes.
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

// The map lies flat, and each point slides onto it along the sun's rays. Its texels so run along the walls and the
// furniture, whose shadows show no steps, and a level floor has one depth, so it cannot shadow itself.
Mat4 ToSunSpace(const Lighting& lighting) {
    const Vec3 slide = lighting.sunDirection / -lighting.sunDirection.y;
    return {Vec4(1, 0, 0, 0), Vec4(slide.x, slide.z, -1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1)};
}

} // namespace

ShadowView FitShadowView(const Mat4& viewProjection, const Lighting& lighting) {
    const Mat4 toSunSpace = ToSunSpace(lighting);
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
    return ShadowViewOf(corner, size, kShadowMapSize, lighting);
}

ShadowView ShadowViewOf(Vec2 corner, Vec2 size, int texels, const Lighting& lighting) {
    // Every point seen slides to a height between these two, so the depth range need not follow the camera.
    const float floor = lighting.floorHeight;
    const float ceiling = floor + kReceiverHeight;
    const Mat4 box = glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y, corner.y + size.y, -ceiling - kCasterReach,
                                     -floor + kSpareRoom);
    const Vec2 texel = size / static_cast<float>(texels);
    return {box * ToSunSpace(lighting), std::max(texel.x, texel.y), corner, size};
}

} // namespace Engine

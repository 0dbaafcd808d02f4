/*
 * Steers one walker by summing a sideways push for each person ahead whom it would pass too
 * closely within the look-ahead time. The sum is clamped, then fades out near the goal.
 */
#include "engine/navigation/detail/avoidance.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

constexpr float kLookAheadSeconds = 1.0f;
constexpr float kSightRange = 4.0f;
constexpr float kSharpestVeer = 1.0f;
constexpr float kElbowRoom = 0.1f;
/// People who meet head-on, give or take this, all keep to the right.
constexpr float kKeepRightBias = 0.05f;
/// Over the last stretch of its way a walker straightens out, whoever stands there.
constexpr float kHomeStretch = 0.8f;

} // namespace

float Veer(const Pedestrian& walker, float distanceLeft, std::span<const Pedestrian> crowd) {
    const float speed = glm::length(walker.velocity);
    if (speed <= 0) {
        return 0;
    }
    const Vec3 forward = walker.velocity / speed;
    const Vec3 right(forward.z, 0, -forward.x);
    const float range = std::min(kSightRange, distanceLeft);

    float veer = 0;
    for (const Pedestrian& other : crowd) {
        const Vec3 offset = other.position - walker.position;
        const float ahead = glm::dot(offset, forward);
        if (ahead <= 0 || glm::dot(offset, offset) > range * range) {
            continue;
        }
        const Vec3 closing = walker.velocity - other.velocity;
        const float approach = glm::dot(offset, closing);
        // A positive `approach` also means `closing` is not zero, so the division is defined.
        // People drawing apart are judged by where they stand now.
        const float meetingTime = approach > 0 ? std::min(approach / glm::dot(closing, closing), kLookAheadSeconds) : 0;
        const Vec3 miss = offset - closing * meetingTime;
        const float shortfall = walker.radius + other.radius + kElbowRoom - glm::length(miss);
        if (shortfall > 0) {
            const float side = glm::dot(miss, right) > kKeepRightBias ? -1.0f : 1.0f;
            // Two walkers of radius 0.3 meeting head-on from 2 apart, each at speed 1, would touch
            // centres in 1 s: the shortfall is 0.7 and each veers 0.7 to its right.
            veer += side * 2 * shortfall / std::max(ahead, walker.radius + other.radius);
        }
    }
    return std::clamp(veer, -kSharpestVeer, kSharpestVeer) * std::min(1.0f, distanceLeft / kHomeStretch);
}

} // namespace Engine::Detail

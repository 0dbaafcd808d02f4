#include "engine/physics/detail/slide.h"

#include <algorithm>

#include "engine/physics/detail/geometry.h"

namespace Engine::Detail {
namespace {

constexpr int kMostStrides = 64;
constexpr int kMostPushes = 6;
constexpr float kNegligibleDepth = 2e-4f;

/// Taking the deepest first keeps a mover from catching on the seam between two obstacles that stand in line.
Vec3 DeepestPush(std::span<const Volume> movers, Vec3 shift, std::span<const Volume> obstacles, Vec3 freedom) {
    Vec3 deepest;
    for (Volume mover : movers) {
        mover.center += shift;
        for (const Volume& obstacle : obstacles) {
            const Vec3 push = Penetration(mover, obstacle).value_or(kZero) * freedom;
            if (SquaredLength(push) > SquaredLength(deepest)) {
                deepest = push;
            }
        }
    }
    return deepest;
}

} // namespace

Vec3 SlideAmong(std::span<const Volume> movers, std::span<const Volume> obstacles, Vec3 offset, Vec3 freedom) {
    if (obstacles.empty()) {
        return offset;
    }
    // No stride is long enough to carry a mover's middle into an obstacle, so it always comes out on its own side.
    int strides = 1;
    for (const Volume& mover : movers) {
        strides = Clamp(TruncateToInt(std::ceil(2 * Length(offset) / mover.InnerRadius())), strides, kMostStrides);
    }
    Vec3 shift;
    for (int stride = 0; stride < strides; ++stride) {
        shift += offset / static_cast<float>(strides);
        for (int attempt = 0; attempt < kMostPushes; ++attempt) {
            const Vec3 push = DeepestPush(movers, shift, obstacles, freedom);
            if (Length(push) < kNegligibleDepth) {
                break;
            }
            shift += push;
        }
    }
    return shift;
}

} // namespace Engine::Detail

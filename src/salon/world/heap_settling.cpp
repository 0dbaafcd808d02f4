#include "salon/world/heap_settling.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/tween/transform_tweens.h"

namespace Game::Orchidia {
namespace {

constexpr float kSettleSeconds = 0.12f;
/// Rings of spots round the heap, tried in turn once it is high enough.
constexpr int kRings = 3;
constexpr int kSpotsOnARing = 8;
constexpr float kOnTheFloor = 0.05f;
/// Further off than this, a box cannot be in the way of one that settles.
constexpr float kNear = 3;
/// Boxes that overlap by less than this only touch.
constexpr float kTouching = 0.005f;

using Corners = std::array<Vec2, 4>;

Corners CornersOf(Vec3 center, float yaw, Vec3 size) {
    const float radians = glm::radians(yaw);
    const Vec2 along{std::cos(radians), -std::sin(radians)};
    const Vec2 across{std::sin(radians), std::cos(radians)};
    const Vec2 middle{center.x, center.z};
    const Vec2 x = along * (size.x / 2);
    const Vec2 z = across * (size.z / 2);
    return {middle + x + z, middle + x - z, middle - x - z, middle - x + z};
}

/// Whether two rectangles on the floor overlap, by their separating axes.
bool Overlap(const Corners& a, const Corners& b) {
    for (const Corners* shape : {&a, &b}) {
        for (std::size_t i = 0; i < 2; ++i) {
            const Vec2 edge = (*shape)[i + 1] - (*shape)[i];
            const Vec2 axis{-edge.y, edge.x};
            const auto extent = [&](const Corners& corners) {
                float low = HUGE_VALF;
                float high = -HUGE_VALF;
                for (const Vec2 corner : corners) {
                    low = std::min(low, glm::dot(corner, axis));
                    high = std::max(high, glm::dot(corner, axis));
                }
                return std::pair{low, high};
            };
            const auto [lowA, highA] = extent(a);
            const auto [lowB, highB] = extent(b);
            if (highA <= lowB || highB <= lowA) {
                return false;
            }
        }
    }
    return true;
}

float YawOf(const Transform& transform) {
    const Vec3 forward = transform.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

/// A box of a heap, as the box that settles sees it.
struct Lying {
    Corners corners;
    float bottom = 0;
    float top = 0;
};

/// The lowest height at which a box of `size` at `spot`, turned by `yaw` degrees, goes into none of `heap`.
std::optional<float> FreeHeight(Vec3 spot, float yaw, Vec3 size, int mostLayers, const std::vector<Lying>& heap) {
    const Corners mine = CornersOf(spot, yaw, size);
    std::vector<const Lying*> below;
    for (const Lying& other : heap) {
        if (Overlap(mine, other.corners)) {
            below.push_back(&other);
        }
    }
    for (int layer = 0; layer < mostLayers; ++layer) {
        const float height = size.y * static_cast<float>(layer);
        if (std::ranges::none_of(below, [&](const Lying* other) {
                return height < other->top - kTouching && other->bottom < height + size.y - kTouching;
            })) {
            return height;
        }
    }
    return std::nullopt;
}

} // namespace

bool HeapSettling::IsSettled() const {
    // Picked up since, it flies under the camera.
    return _settled && IsActiveAndEnabled() && !GetTransform().Parent();
}

void Heaps::OnPhysicsStep() {
    // Settling adds to neither list, but a box may be thrown again from a callback of the step.
    const std::vector<Ref<HeapSettling>> watched = std::exchange(falling, {});
    for (const auto& box : watched) {
        if (box && !box->SettleIfResting()) {
            falling.push_back(box);
        }
    }
}

void HeapSettling::OnEnable() {
    // Out of the pool, to be thrown again.
    _settled = false;
    body->useGravity = true;
    if (!heaps) {
        heaps = FindComponent<Heaps>();
    }
    if (heaps) {
        heaps->falling.push_back(this);
    }
}

void HeapSettling::OnDisable() {
    if (std::exchange(_settled, false) && heaps) {
        std::erase(heaps->lying, Ref<HeapSettling>(this));
    }
}

bool HeapSettling::SettleIfResting() {
    if (_settled || !IsActiveAndEnabled() || body->IsKinematic()) {
        return true;
    }
    if (!body->IsResting()) {
        return false;
    }
    // It stays a body at rest, as those on the floor are: a kinematic one would stand in the way of the player.
    body->useGravity = false;
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
    Settle();
    return true;
}

void HeapSettling::Settle() {
    const Vec3 fell = GetTransform().Position();
    std::vector<Lying> heap;
    Ref<HeapSettling> top;
    for (const auto& other : heaps->lying) {
        // One that was picked up is on its way to the HUD until it goes back to the pool.
        if (other && Length(Flat(other->_place - fell)) < kNear && other->IsSettled()) {
            heap.push_back(
                {CornersOf(other->_place, other->_yaw, other->size), other->_place.y, other->_place.y + other->size.y});
            if (!top || other->_place.y > top->_place.y ||
                (other->_place.y == top->_place.y &&
                 Length(Flat(other->_place - fell)) < Length(Flat(top->_place - fell)))) {
                top = other;
            }
        }
    }
    const float yaw = YawOf(GetTransform());
    // Once a heap could fill every spot on every layer, looking for room would cost more with every box and find none.
    const std::size_t spots = 1 + std::size_t{kRings} * std::size_t{kSpotsOnARing};
    const bool full = heap.size() >= std::min(spots * static_cast<std::size_t>(mostLayers),
                                              static_cast<std::size_t>(std::max(mostInAHeap, 1)));
    std::optional<Vec3> spot;
    for (int ring = 0; ring <= kRings && !spot && !full; ++ring) {
        const int spots = ring == 0 ? 1 : kSpotsOnARing;
        for (int i = 0; i < spots && !spot; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(spots);
            const Vec3 tried = fell + Vec3{std::cos(angle), 0, std::sin(angle)} * (static_cast<float>(ring) * size.z);
            const auto floor = Navigation::NearestPoint(tried);
            const bool onFloor = ring == 0 || (floor && Length(Flat(*floor - tried)) < kOnTheFloor);
            if (const auto height = onFloor ? FreeHeight(tried, yaw, size, mostLayers, heap) : std::nullopt) {
                spot = Vec3{tried.x, *height, tried.z};
            }
        }
    }
    if (!spot && top && onJoinedFullHeap.ListenerCount() > 0) {
        // Left alone, a heap would grow without end: past its bound only its worth grows.
        onJoinedFullHeap.Raise(top);
        return;
    }
    // A heap with no room left round it takes the box on top, where it shows least.
    _place = spot.value_or(Vec3{fell.x, size.y * static_cast<float>(mostLayers), fell.z});
    _yaw = yaw;
    GetTransform().SetRotation(Euler(0, yaw, 0));
    MoveTo(GetTransform(), _place, kSettleSeconds);
    _settled = true;
    heaps->lying.push_back(this);
}

} // namespace Game::Orchidia

/*
 * Decides for each frame whether the larger still shadow map can be kept, needs one region
 * redrawn, or must start afresh around the frame's map. Follow makes that choice, records it in
 * `_shadows` under a new revision when something changes, and copies it to the draw list.
 * TexelsUnder turns world bounds into rectangles of the current window's texels, which decide the
 * region and the casters to redraw in it.
 */
#include "engine/graphics/frame/still_shadows.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace Engine {
namespace {

/// A caster's shadow reaches this many texels past its corners, for the slope bias and the edges of its triangles.
constexpr int kTexelsAround = 2;

/// Revisions are unique across every app of the process, so that a renderer that has served one never takes another's
/// still map for its own.
std::uint64_t NewRevision() {
    // The first revision handed out is 1, which leaves 0 free to mean that there is nothing to
    // amend.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

bool SameSun(const Lighting& one, const Lighting& other) {
    return one.sunDirection == other.sunDirection && one.floorHeight == other.floorHeight;
}

// The rectangles are {left, low, right, high} with the far sides excluded, so {0, 0, 4, 4} and {4,
// 0, 8, 4} touch without overlapping.
bool Overlap(const std::array<int, 4>& one, const std::array<int, 4>& other) {
    return one[0] < other[2] && other[0] < one[2] && one[1] < other[3] && other[1] < one[3];
}

} // namespace

void StillShadowWindow::Follow(const ShadowView& frame, const Lighting& lighting, const StillCasters& casters,
                               DrawList& list) {
    const Vec2 texel = frame.size / float{kShadowMapSize};
    // Counts the whole texels from the window's corner to the frame's. Rounding takes out the
    // small float error of the division, which a plain cast to int could turn into one texel less.
    const auto offsetIn = [&](const Window& window) { return glm::round((frame.corner - window.view.corner) / texel); };
    const auto holds = [&](const Window& window) {
        const Vec2 offset = offsetIn(window);
        return window.texel == texel && SameSun(window.lighting, lighting) &&
               glm::all(glm::greaterThanEqual(offset, Vec2(0))) &&
               glm::all(glm::lessThanEqual(offset, Vec2(kStillShadowMapSize - kShadowMapSize)));
    };

    if (!_window || !holds(*_window)) {
        // Both corners lie on the same grid of texels, so the frame's map starts at a whole texel of the still one.
        constexpr int kSpareTexels = (kStillShadowMapSize - kShadowMapSize) / 2;
        // Leaves the same margin on both sides, so the camera can travel equally far either way
        // before the window has to move.
        const Vec2 corner = frame.corner - texel * float{kSpareTexels};
        _window = Window{ShadowViewOf(corner, texel * float{kStillShadowMapSize}, kStillShadowMapSize, lighting),
                         lighting, texel};
        // Assigning a whole new value also puts `amends` and `changed` back to their defaults, so
        // no region of the former window carries over.
        _shadows = {.projection = _window->view.projection, .revision = NewRevision()};
    } else if (!casters.changed.empty()) {
        // Starts inside out, so that the first rectangle replaces it and later ones widen it.
        std::array<int, 4> changed{kStillShadowMapSize, kStillShadowMapSize, 0, 0};
        for (const Bounds& bounds : casters.changed) {
            const std::array<int, 4> under = TexelsUnder(bounds);
            changed = {std::min(changed[0], under[0]), std::min(changed[1], under[1]), std::max(changed[2], under[2]),
                       std::max(changed[3], under[3])};
        }
        _shadows.amends = _shadows.revision;
        _shadows.revision = NewRevision();
        _shadows.changed = changed;
    }

    const Vec2 offset = offsetIn(*_window);
    list.stillShadows = _shadows;
    list.stillShadows.offset = {static_cast<int>(offset.x), static_cast<int>(offset.y)};
    // While nothing changes, `_shadows` keeps its last amendment, and the list names the same
    // revision and region again. Unchanged casters that reach into the region are listed too, as
    // clearing it would take their shadows as well.
    if (_shadows.amends != 0) {
        for (std::size_t i = 0; i < casters.bounds.size(); ++i) {
            if (Overlap(TexelsUnder(casters.bounds[i]), _shadows.changed)) {
                list.stillRedrawn.push_back(static_cast<std::uint32_t>(i));
            }
        }
    }
}

std::array<int, 4> StillShadowWindow::TexelsUnder(const Bounds& bounds) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    // The three bits of `corner` choose max or min for x, y and z: 5 is binary 101, so max x, min
    // y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) != 0 ? bounds.max.x : bounds.min.x,
                         (corner & 2) != 0 ? bounds.max.y : bounds.min.y,
                         (corner & 4) != 0 ? bounds.max.z : bounds.min.z);
        const Vec2 seen(_window->view.projection * Vec4(point, 1.0f));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // Maps clip -1 to 1 onto 0 to the map's size; the projection is orthographic, so there is no
    // division by w. Bounds wholly beyond an edge clamp to a rectangle of no width, which Overlap
    // rejects.
    const auto toTexels = [](Vec2 clip) { return (clip * 0.5f + 0.5f) * float{kStillShadowMapSize}; };
    const Vec2 first = glm::clamp(glm::floor(toTexels(low)) - float{kTexelsAround}, Vec2(0), Vec2(kStillShadowMapSize));
    const Vec2 last = glm::clamp(glm::ceil(toTexels(high)) + float{kTexelsAround}, Vec2(0), Vec2(kStillShadowMapSize));
    return {static_cast<int>(first.x), static_cast<int>(first.y), static_cast<int>(last.x), static_cast<int>(last.y)};
}

} // namespace Engine

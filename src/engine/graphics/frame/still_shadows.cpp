#include "engine/graphics/frame/still_shadows.h"

#include <atomic>

namespace Engine {
namespace {

/// Revisions are unique across every app of the process, so that a renderer that has served one never takes another's
/// still map for its own.
std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

bool SameSun(const Lighting& one, const Lighting& other) {
    return one.sunDirection == other.sunDirection && one.floorHeight == other.floorHeight;
}

} // namespace

StillShadows StillShadowWindow::Follow(const ShadowView& frame, const Lighting& lighting, bool castersChanged) {
    const Vec2 texel = frame.size / float{kShadowMapSize};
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
        const Vec2 corner = frame.corner - texel * float{kSpareTexels};
        _window = Window{ShadowViewOf(corner, texel * float{kStillShadowMapSize}, kStillShadowMapSize, lighting),
                         lighting, texel};
        _revision = NewRevision();
    } else if (castersChanged) {
        _revision = NewRevision();
    }
    const Vec2 offset = offsetIn(*_window);
    return {_window->view.projection, {static_cast<int>(offset.x), static_cast<int>(offset.y)}, _revision};
}

} // namespace Engine

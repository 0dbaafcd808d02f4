/*
 * Builds the draw list for a frame from the main camera, the registered renderers and the painters
 * of the overlay. BuildFrame sets up the screen and view, lets renderers submit, raises `onPaint`,
 * finishes the frame and then places the still shadow map. The list and the caches live in a
 * workspace that is reused from frame to frame, so the returned reference is overwritten by the
 * next call.
 */
#include "engine/graphics/graphics.h"

#include <optional>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/camera/camera.h"
#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/graphics/frame/frame_builder.h"
#include "engine/graphics/frame/merged_copies.h"
#include "engine/graphics/frame/shadow_view.h"
#include "engine/graphics/frame/static_batches.h"
#include "engine/graphics/frame/still_shadows.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/text/fonts.h"
#include "engine/graphics/text/glyph_atlas.h"

namespace Engine {
namespace {

void SetScreen(DrawList& list, Vec2 size) {
    list.width = static_cast<int>(size.x);
    list.height = static_cast<int>(size.y);
    list.overlayProjection = glm::ortho(0.0f, size.x, 0.0f, size.y);
    // The overlay has no depth, so that a widget turned about x or y is not cut off.
    list.overlayProjection[2] = Vec4(0.0f);
}

std::optional<ShadowView> SetView(DrawList& list, const Camera& camera, const Lighting& lighting) {
    list.background = camera.backgroundColor;
    list.cameraPosition = camera.GetTransform().Position();
    list.cameraRotation = camera.GetTransform().Rotation();
    list.viewProjection = camera.ViewProjection();
    list.lighting = lighting;
    if (!lighting.HasShadows()) {
        return std::nullopt;
    }
    ShadowView shadows = FitShadowView(list.viewProjection, lighting);
    list.shadowProjection = shadows.projection;
    list.shadowTexel = shadows.texel;
    return shadows;
}

} // namespace

/// What drawing keeps from one frame to the next.
struct Graphics::Workspace {
    explicit Workspace(Fonts& fonts) : glyphs(fonts) {}

    DrawList list;
    StaticBatches statics;
    StillShadowWindow stillShadows;
    MergedCopies copies;
    GlyphAtlas glyphs;
};

Graphics::Graphics(App& app) : _app(app) {}

// Defined here, where `Workspace` is complete, as its `unique_ptr` needs to delete it.
Graphics::~Graphics() = default;

const DrawList& Graphics::BuildFrame() {
    if (!_workspace) {
        _workspace = std::make_unique<Workspace>(_app.Get<Fonts>());
    }
    DrawList& list = _workspace->list;
    // Must come before the list is cleared, because it takes over the merged triangles of the last
    // frame that are still in there.
    _workspace->copies.Begin(list.merged);
    list.Clear();
    SetScreen(list, _app.Host<IScreen>().Size());
    const Ref<Camera> camera = Camera::Main();
    // The view is set before anything is submitted: SolidBatcher reads the list's projections when
    // it is constructed.
    const std::optional<ShadowView> shadows = camera ? SetView(list, *camera, lighting) : std::nullopt;

    FrameBuilder frame(list, static_cast<bool>(camera), _workspace->statics, _workspace->copies, _workspace->glyphs);
    if (camera) {
        // Submit must not add or remove renderers, since that would change the vector under this
        // loop.
        for (Renderer* renderer : _renderers) {
            Guarded(renderer, [&] { renderer->Submit(frame); });
        }
    }
    Guarded(_app, [&] { onPaint.Raise(frame.GetPainter()); });
    const StillCasters stillCasters = frame.Finish();
    // Comes after Finish, which yields the still casters that Follow compares with its window.
    if (shadows) {
        _workspace->stillShadows.Follow(*shadows, lighting, stillCasters, list);
    }
    return list;
}

void Graphics::Add(Renderer& renderer) {
    renderer._place = _renderers.size();
    _renderers.push_back(&renderer);
}

// Fills the gap with the last renderer, so removal takes constant time but does not keep the
// order: removing place 1 of 4 moves the one at 3 to 1. Removing the last one just rewrites its
// own place first. The renderer must be registered.
void Graphics::Remove(Renderer& renderer) {
    _renderers.back()->_place = renderer._place;
    _renderers[renderer._place] = _renderers.back();
    _renderers.pop_back();
}

} // namespace Engine

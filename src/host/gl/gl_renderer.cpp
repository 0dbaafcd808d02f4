/*
 * Renders a draw list into an off-screen target in three passes: shadows, world and overlay.
 * Passes holds all OpenGL state behind the renderer's pointer, and its drawers share one texture
 * binder. Each pass hands single draws to the mesh or flat drawer and counts them in the
 * statistics that Draw returns. Presenting and reading back use the target as the last Draw left
 * it.
 */
#include "host/gl/gl_renderer.h"

#include <malloc.h>

#include "engine/graphics/draw_list.h"
#include "host/gl/flat_drawer.h"
#include "host/gl/mesh_drawer.h"
#include "host/gl/render_targets.h"

namespace Host {
namespace {

using namespace Engine;

// For example, 36 indices drawn for 10 instances make 120 triangles.
int TriangleCount(const MeshDraw& draw) {
    return static_cast<int>(draw.indices.count / 3 * draw.instances.count);
}

/// A frame takes and frees megabytes, in our lists and in the driver. Left to itself, glibc hands them back to the
/// system every time, and faulting them in again nearly doubles the cost of a frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Blocks below 32 MB now come from the heap, and its free top is given back only beyond 64 MB.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
#endif
}

} // namespace

class GlRenderer::Passes {
public:
    Passes() {
        KeepFreedMemory();
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        // Expects colours already multiplied by their alpha: half-transparent white is 0.5 in all
        // four channels.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    DrawStats Draw(const DrawList& list) {
        if (!_target.HasSize(list.width, list.height)) {
            _target = FrameTarget(list.width, list.height);
        }
        _stats = {};
        // The drawers must have their buffers filled before any pass, and the shadow map must be
        // finished before the world's shading reads it.
        _textures.BeginFrame();
        _meshes.BeginFrame(list);
        _flats.BeginFrame(list);

        DrawShadows(list);
        DrawWorld(list);
        DrawOverlay(list);
        return _stats;
    }

    FrameTarget& Target() { return _target; }

private:
    void DrawShadows(const DrawList& list) {
        if (!list.HasShadows()) {
            return;
        }
        const StillShadows& still = list.stillShadows;
        const bool withStill = !list.stillCasters.empty();
        // The map of still casters lasts across frames and is redrawn only when its revision
        // differs from the list's.
        if (withStill && still.revision != _shadowMap.StillRevision()) {
            // An amendment fits only the revision it was made from. If the list has revision 8
            // amending 7, a map at 7 redraws just the listed casters, while a map at 6 is drawn
            // whole. Zero means that there is no amendment.
            if (still.amends != 0 && still.amends == _shadowMap.StillRevision()) {
                _shadowMap.BeginStill(still.revision, &still.changed);
                for (const std::uint32_t place : list.stillRedrawn) {
                    DrawShadow(list.stillCasters[place], true);
                }
            } else {
                _shadowMap.BeginStill(still.revision, nullptr);
                for (const MeshDraw& draw : list.stillCasters) {
                    DrawShadow(draw, true);
                }
            }
        }
        _shadowMap.Begin(withStill, still.offset);
        for (const MeshDraw& draw : list.shadowCasters) {
            DrawShadow(draw, false);
        }
    }

    void DrawShadow(const MeshDraw& draw, bool still) {
        _meshes.DrawShadow(draw, still);
        ++_stats.drawCalls;
        _stats.shadowTriangles += TriangleCount(draw);
    }

    void DrawWorld(const DrawList& list) {
        _target.BeginWorld(list.background);
        for (const MeshDraw& draw : list.solids) {
            DrawMesh(draw);
        }
        // Meshes and painted triangles share one list and keep its order, on which the result of
        // blending depends.
        for (const auto& draw : list.layered) {
            if (const auto* mesh = std::get_if<MeshDraw>(&draw)) {
                DrawMesh(*mesh);
            } else {
                DrawFlat(std::get<FlatDraw>(draw), list.viewProjection);
            }
        }
    }

    void DrawOverlay(const DrawList& list) {
        _target.BeginOverlay(_smoother);
        for (const FlatDraw& draw : list.overlay) {
            DrawFlat(draw, list.overlayProjection);
        }
    }

    void DrawMesh(const MeshDraw& draw) {
        _meshes.Draw(draw);
        ++_stats.drawCalls;
        _stats.triangles += TriangleCount(draw);
    }

    void DrawFlat(const FlatDraw& draw, const Mat4& viewProjection) {
        _flats.Draw(draw, viewProjection);
        ++_stats.drawCalls;
        _stats.triangles += static_cast<int>(draw.indices.count / 3);
    }

    // Declared before the drawers, which are built with a reference to it.
    TextureBinder _textures;
    MeshDrawer _meshes{_textures};
    FlatDrawer _flats{_textures};
    ShadowMap _shadowMap;
    EdgeSmoother _smoother;
    FrameTarget _target{1, 1};
    DrawStats _stats;
};

GlRenderer::GlRenderer() : _passes(std::make_unique<Passes>()) {}

// Defined here because the pointer can only delete Passes where that class is complete.
GlRenderer::~GlRenderer() = default;

DrawStats GlRenderer::Draw(const DrawList& list) {
    return _passes->Draw(list);
}

void GlRenderer::Present() {
    _passes->Target().CopyToWindow();
}

void GlRenderer::Finish() {
    glFinish();
}

Bitmap GlRenderer::ReadPixels() {
    return _passes->Target().ReadPixels();
}

} // namespace Host

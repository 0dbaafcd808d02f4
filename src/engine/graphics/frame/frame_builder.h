#pragma once

#include "engine/graphics/frame/layer_queue.h"
#include "engine/graphics/frame/solid_batcher.h"
#include "engine/graphics/frame/still_shadows.h"
#include "engine/graphics/painter.h"

namespace Engine {

class MergedCopies;
class StaticBatches;

/// How a mesh takes part in a frame, beyond its material.
struct MeshOptions {
    bool castsShadows = true;
    bool receivesShadows = true;
    bool isStatic = false;
};

/// Takes what the renderers submit, sends each thing to the pass that its material asks for, and fills a draw list.
class FrameBuilder {
public:
    /// `list` has its camera, lighting and projections set, and nothing to draw yet; `copies` has begun on it. The
    /// statics, copies and glyphs are kept from frame to frame.
    FrameBuilder(DrawList& list, bool hasCamera, StaticBatches& statics, MergedCopies& copies, GlyphAtlas& glyphs);

    /// The part's tint stands in for the material's colour.
    void AddMesh(MeshPart part, const Material& material, const MeshOptions& options);
    Painter& GetPainter() { return _painter; }
    Quat CameraRotation() const { return _list.cameraRotation; }

    /// Tells what stands still and casts a shadow, and what of that came, went or changed since the last frame.
    StillCasters Finish();

private:
    void AddLayered(const MeshItem& item, const Bounds& worldBounds, int renderQueue, bool fading);

    DrawList& _list;
    StaticBatches& _statics;
    Frustum _view;
    SolidBatcher _solids;
    LayerQueue _layers;
    Painter _painter;
};

} // namespace Engine

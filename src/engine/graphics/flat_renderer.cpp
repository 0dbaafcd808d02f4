/*
 * Gives things painted in a plane their world bounds and hands them to the frame's painter, with
 * the layer begun and the transform set before Paint runs.
 */
#include "engine/graphics/flat_renderer.h"

#include "engine/graphics/frame/frame_builder.h"

namespace Engine {

Bounds FlatRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    if (rect.IsEmpty()) {
        return {};
    }
    return Bounds{Vec3(rect.min, 0.0f), Vec3(rect.max, 0.0f)}.Transformed(GetTransform().WorldMatrix());
}

void FlatRenderer::Submit(FrameBuilder& frame) {
    Painter& painter = frame.GetPainter();
    painter.BeginWorld({GetTransform().Position(), sortingOrder, alwaysOnTop});
    painter.SetTransform(GetTransform().WorldMatrix());
    Paint(painter);
}

} // namespace Engine

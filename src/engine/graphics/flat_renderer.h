#pragma once

#include "engine/graphics/renderer.h"

namespace Engine {

class Painter;

/// A renderer that paints in its object's x-y plane, to be read looking along +z: with the camera's rotation it faces
/// the screen, and turned 90 degrees about x it lies on the floor.
class FlatRenderer : public Renderer {
public:
    /// Higher orders cover lower ones, whichever is nearer.
    int sortingOrder = 0;
    /// Nothing in the world hides it.
    bool alwaysOnTop = false;

    Bounds WorldBounds() const final;
    void Submit(FrameBuilder& frame) final;

protected:
    virtual Rect LocalRect() const = 0;
    virtual void Paint(Painter& painter) = 0;
};

} // namespace Engine

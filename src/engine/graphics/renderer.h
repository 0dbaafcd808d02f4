#pragma once

#include "engine/core/geometry.h"
#include "engine/graphics/material.h"
#include "engine/scene/object.h"

namespace Engine {

class FrameBuilder;

/// A component that shows something while it is active and enabled. It does no work except when a frame is drawn,
/// so its fields may be changed at any time.
class Renderer : public Component {
public:
    /// May be shared with other renderers; none is plain, lit and white. Sprites, text and flat particles take only
    /// their tint from it.
    MaterialPtr material;
    PropertyBlock properties;

    /// The material, for changing this renderer alone: the first call after `material` was set makes it a copy.
    Material& OwnMaterial();
    /// The material in use, without making a copy.
    const Material& SharedMaterial() const;
    /// The property block's colour, or else the material's.
    Color BaseColor() const { return properties.baseColor.value_or(SharedMaterial().color); }

    /// The box around what it shows, also while it is inactive; empty when it has nothing to show.
    virtual Bounds WorldBounds() const = 0;
    virtual void Submit(FrameBuilder& frame) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    MaterialPtr _ownMaterial;
    std::size_t _place = 0;
};

} // namespace Engine

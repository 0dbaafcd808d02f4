#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace Engine {

class Camera;
class Painter;

enum class CanvasMode {
    /// Over the whole screen. The canvas moves, scales and sizes itself to cover it.
    Overlay,
    /// A flat thing in the world, read from its -z side.
    World,
};

/// The root of a tree of UI elements, which it paints in hierarchy order: later ones cover earlier ones.
/// A canvas inside another is painted on its own, at its own order.
class Canvas final : public Widget {
public:
    explicit Canvas(CanvasMode kind = CanvasMode::Overlay) : mode(kind) {}

    CanvasMode mode;
    /// Higher orders cover lower ones and get touches first. Overlays cover the world whatever their order.
    int sortingOrder = 0;
    /// In the world: nothing hides it.
    bool alwaysOnTop = false;
    /// In the world: the camera through which touches reach it. Unset, the main camera.
    Ref<Camera> worldCamera;

    /// Empty for a canvas in the world that no camera has in front of it.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    std::optional<Ray> ScreenToRay(Vec2 screenPoint) const;

    /// Makes an overlay cover the screen as it is now. The engine does so whenever the screen changes.
    void FitScreen();
    void Paint(Painter& painter) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> Viewer() const;
};

/// Scales the overlay canvas of its object, so that a design for one screen suits all. Without it a unit is a pixel.
class CanvasScaler final : public Widget {
public:
    /// The canvas is never smaller than this, in its own units. On a landscape screen the two sides swap.
    Vec2 referenceSize{540, 960};

    /// Pixels to a unit.
    float ScaleFor(Vec2 screenSize) const;

private:
    void OnEnable() override;
};

/// Whether the object is painted and touched along with its parent: it is active and no canvas itself.
bool IsOnParentsCanvas(const Object& object);

/// Adds an overlay of at least 540 by 960 units (960 by 540 in landscape) that takes touches.
Ref<Canvas> AddOverlayCanvas(Object& parent, std::string name, int sortingOrder = 0);

/// The size of a world canvas's unit, in metres.
inline constexpr float kWorldCanvasUnit = 0.01f;

/// Adds a canvas of `size` units in the world, whose buttons take touches. It stands upright, facing -z; turned by
/// {90, 0, 0} it lies on the floor. The unit is in its own scale: to tween that from 1, give it a parent.
Ref<Canvas> AddWorldCanvas(Object& parent, std::string name, Vec2 size, const Placement& placement = {});

} // namespace Engine

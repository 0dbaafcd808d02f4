/*
 * Places canvases, converts between their points and the screen, and paints their trees. An
 * overlay is laid out so that its world units are screen pixels, and therefore needs no camera; a
 * world canvas goes through its own camera or the main one. Painting walks down from the canvas
 * and leaves out inactive children and nested canvases, which have their own Paint. FitScreen must
 * run again whenever the screen, the scaler or the mode changes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/graphics/painter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/canvas_raycaster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/control.h"

namespace Engine {
namespace {

// The brush is passed by value, so a group's alpha or a disabled control's lack of colour reaches
// all descendants but not siblings.
void PaintTree(const Object& object, Brush brush) {
    if (const auto group = Running<CanvasGroup>(object)) {
        brush.alpha *= group->alpha;
    }
    // Nothing below could be seen either, so the whole branch is skipped.
    if (brush.alpha <= 0 || Vec2{object.GetTransform().LocalScale()} == Vec2{0}) {
        return;
    }
    if (const auto control = Running<Control>(object); control && control->LooksDisabled()) {
        brush.saturation = 0;
    }

    const Mat4& toWorld = object.GetTransform().WorldMatrix();
    if (const auto graphic = Running<Graphic>(object)) {
        brush.painter.SetTransform(toWorld);
        graphic->Paint(brush);
    }
    // The clip starts after the object's own graphic is painted, so it cuts only the descendants.
    const auto clip = Running<RectClip>(object);
    if (clip) {
        brush.painter.SetTransform(toWorld);
        brush.painter.PushClip(clip->GetRect().LocalRect());
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (IsOnParentsCanvas(child->GetObject())) {
            PaintTree(child->GetObject(), brush);
        }
    }
    if (clip) {
        brush.painter.PopClip();
    }
}

} // namespace

std::optional<Vec2> Canvas::WorldToScreen(Vec3 point) const {
    if (mode == CanvasMode::Overlay) {
        return Vec2{point};
    }
    const Ref<Camera> camera = Viewer();
    // Without a camera the zero vector stands in, and its z of 0 gives the same empty result as a
    // point behind the camera.
    const Vec3 seen = camera ? camera->WorldToScreenPoint(point) : kZero;
    return seen.z > 0 ? std::optional(Vec2{seen}) : std::nullopt;
}

std::optional<Ray> Canvas::ScreenToRay(Vec2 screenPoint) const {
    if (mode == CanvasMode::Overlay) {
        return Ray{{screenPoint, 0}, kForward};
    }
    const Ref<Camera> camera = Viewer();
    return camera ? std::optional(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

void Canvas::FitScreen() {
    const Ref<Transform> parent = GetTransform().Parent();
    // An overlay inside another canvas keeps the place it was given there.
    if (mode != CanvasMode::Overlay || (parent && parent->GetComponentInParent<Canvas>())) {
        return;
    }
    const Vec2 screen = App::Current().Host<IScreen>().Size();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1;
    // With the default reference, a screen of 1080 by 1920 gives scale 2, a size of 540 by 960
    // units and a centre at (540, 960) pixels.
    GetRect().SetSize(screen / scale);
    GetTransform().SetLocalScale(scale);
    GetTransform().SetPositionAndRotation({screen / 2.0f, 0}, kNoRotation);
}

void Canvas::Paint(Painter& painter) const {
    if (mode == CanvasMode::Overlay) {
        painter.BeginOverlay(sortingOrder);
    } else {
        painter.BeginWorld({GetTransform().Position(), sortingOrder, alwaysOnTop});
    }
    const Ref<Transform> parent = GetTransform().Parent();
    // The walk starts at the canvas and counts its own group, so only the groups above it are
    // multiplied in here.
    PaintTree(GetObject(), {.painter = painter, .alpha = parent ? GroupAlpha(parent->GetObject()) : 1});
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    UiSystem::Current().Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    UiSystem::Current().Remove(*this);
}

Ref<Camera> Canvas::Viewer() const {
    return worldCamera ? worldCamera : Camera::Main();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // Sorting the sides makes the result the same for both orientations. For 1080 by 2400 and the
    // default reference the ratios are 2 and 2.5; the smaller one wins, and the canvas becomes 540
    // by 1200 units.
    const auto [shortSide, longSide] = std::minmax(screenSize.x, screenSize.y);
    const auto [shortReference, longReference] = std::minmax(referenceSize.x, referenceSize.y);
    return std::min(shortSide / shortReference, longSide / longReference);
}

void CanvasScaler::OnEnable() {
    if (const auto canvas = GetComponent<Canvas>()) {
        canvas->FitScreen();
    }
}

bool IsOnParentsCanvas(const Object& object) {
    return object.IsActive() && !object.GetComponent<Canvas>();
}

Ref<Canvas> AddOverlayCanvas(Object& parent, std::string name, int sortingOrder) {
    const auto canvas = AddElement<Canvas>(parent, std::move(name));
    canvas->sortingOrder = sortingOrder;
    canvas->GetObject().AddComponent<CanvasScaler>();
    canvas->GetObject().AddComponent<CanvasRaycaster>();
    canvas->FitScreen();
    return canvas;
}

Ref<Canvas> AddWorldCanvas(Object& parent, std::string name, Vec2 size, const Placement& placement) {
    Placement scaled = placement;
    // At a placement scale of 1, a canvas 200 units wide is 2 metres wide.
    scaled.scale *= kWorldCanvasUnit;
    Object& object = parent.AddChild(std::move(name), scaled);
    RectOf(object).SetSize(size);
    const auto canvas = object.AddComponent<Canvas>(CanvasMode::World);
    object.AddComponent<CanvasRaycaster>();
    return canvas;
}

} // namespace Engine

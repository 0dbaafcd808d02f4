/*
 * Finds the UI element under a screen point. Each canvas is searched depth first in the reverse of
 * painting order, so what was painted last is found first, and a parent is considered only after
 * its children. UiElementAt then compares the canvases that were hit and keeps the frontmost.
 */
#include "engine/ui/events/canvas_raycaster.h"

#include <tuple>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

bool StopsTouches(const Object& object) {
    const Ref<Graphic> graphic = Running<Graphic>(object);
    // A fully transparent graphic lets touches through, but a pointer handler stops them even
    // without a graphic.
    return (graphic && graphic->blocksTouches && graphic->color.a > 0) || !PointerHandlersOf(object).empty();
}

Ref<Object> CastInto(Object& object, Vec2 screenPoint) {
    const auto isUnderPoint = [&] {
        const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
        return rect && rect->ContainsScreenPoint(screenPoint);
    };
    // Outside the clip neither the object nor anything below it can be hit, so this comes before
    // the children.
    if (Running<RectClip>(object) && !isUnderPoint()) {
        return {};
    }
    const std::vector<Transform*>& children = object.GetTransform().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Object& element = (*child)->GetObject();
        if (const Ref<Object> hit = IsOnParentsCanvas(element) ? CastInto(element, screenPoint) : nullptr) {
            return hit;
        }
    }
    // The children are not limited to this rectangle, so it is tested only for the object itself.
    return StopsTouches(object) && isUnderPoint() && GroupAlpha(object) > 0 ? &object : nullptr;
}

/// Greater for a canvas that is further in front.
auto Frontness(const Canvas& canvas, Vec2 screenPoint) {
    const bool isOverlay = canvas.mode == CanvasMode::Overlay;
    const float distance =
        isOverlay ? 0 : Distance(canvas.ScreenToRay(screenPoint)->origin, canvas.GetTransform().Position());
    // Compared from left to right: a later entry matters only when the earlier ones are equal. The
    // distance is negated so that nearer is greater: -2 beats -5.
    return std::tuple(isOverlay, canvas.alwaysOnTop, canvas.sortingOrder, -distance);
}

} // namespace

Ref<Object> CanvasRaycaster::Cast(Vec2 screenPoint) const {
    return CastInto(GetObject(), screenPoint);
}

Ref<Object> UiElementAt(Vec2 screenPoint) {
    const Canvas* front = nullptr;
    Ref<Object> frontHit;
    for (const Canvas* canvas : UiSystem::Current().Canvases()) {
        const Ref<CanvasRaycaster> raycaster = Running<CanvasRaycaster>(canvas->GetObject());
        const Ref<Object> hit = raycaster ? raycaster->Cast(screenPoint) : nullptr;
        // On a tie the canvas that comes later in the list wins.
        if (hit && (!front || Frontness(*canvas, screenPoint) >= Frontness(*front, screenPoint))) {
            front = canvas;
            frontHit = hit;
        }
    }
    return frontHit;
}

} // namespace Engine

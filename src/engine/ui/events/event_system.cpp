/*
 * Turns touches and the mouse wheel into calls on pointer handlers. A touch that begins on an
 * element becomes a press, which Route keeps by finger id, moves along and ends; one that begins
 * elsewhere is raised through FreeTouches. A press that travels far enough may turn into a drag,
 * and then it no longer clicks. Enabled systems are kept in a list shared through the app, and the
 * first of them is the current one.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/canvas_raycaster.h"

namespace Engine {
namespace {

/// How far a finger may wander and still tap, as a share of the screen's shorter side.
constexpr float kTapSlop = 0.02f;

struct EnabledEventSystems {
    std::vector<EventSystem*> all;
};

std::vector<EventSystem*>& Enabled() {
    return App::Current().Get<EnabledEventSystems>().all;
}

using PointerCall = void (IPointerHandler::*)(const PointerEvent&);

// An empty handler is skipped, so callers can pass on a press's drag target without checking it.
void Tell(Ref<IPointerHandler> handler, PointerCall call, const PointerEvent& event) {
    if (handler) {
        Guarded(handler, [&] { (*handler.*call)(event); });
    }
}

void TellAll(Ref<Object> element, PointerCall call, const PointerEvent& event) {
    if (element) {
        // The handlers are collected into a list of their own first, so a callback that adds or
        // removes components does not disturb the loop.
        for (const Ref<IPointerHandler>& handler : PointerHandlersOf(*element)) {
            Tell(handler, call, event);
        }
    }
}

/// The first handler that `accepts`, from `element` upward within its canvas.
template <class Test>
Ref<IPointerHandler> FindUpward(Ref<Object> element, Test accepts) {
    while (element) {
        for (const Ref<IPointerHandler>& handler : PointerHandlersOf(*element)) {
            if (accepts(*handler)) {
                return handler;
            }
        }
        const Ref<Transform> parent = element->GetTransform().Parent();
        // The canvas's own object is still searched; the walk ends after it.
        element = parent && IsOnParentsCanvas(*element) ? &parent->GetObject() : nullptr;
    }
    return {};
}

bool IsBeyondATap(const PointerEvent& event) {
    const Vec2 screen = App::Current().Host<IScreen>().Size();
    // On a screen of 1080 by 1920 the limit is 0.02 * 1080 = 21.6 pixels, measured straight from
    // where the press began, not along the finger's path.
    return Length(event.position - event.pressPosition) > kTapSlop * std::min(screen.x, screen.y);
}

} // namespace

Ref<EventSystem> EventSystem::Current() {
    if (Enabled().empty()) {
        Object& object = Object::Create("EventSystem");
        object.KeepAcrossScenes();
        return object.AddComponent<EventSystem>();
    }
    return Enabled().front();
}

Ref<Object> EventSystem::SelectedObject() const {
    // While fingers are down the latest press counts; the focused element counts only when there
    // is none.
    return _presses.empty() ? _focused : _presses.back().element;
}

void EventSystem::Deselect(const Object& object) {
    for (EventSystem* system : Enabled()) {
        if (system->_focused.Get() == &object) {
            system->_focused = nullptr;
        }
    }
}

bool EventSystem::IsUiElementSelected() {
    // The list is checked first because Current would create an event system just to answer the
    // question.
    const Ref<Object> selected = Enabled().empty() ? nullptr : Current()->SelectedObject();
    return selected && selected->GetComponent<RectTransform>();
}

void EventSystem::Route(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        const auto found =
            std::ranges::find(_presses, touch.fingerId, [](const Press& press) { return press.event.fingerId; });
        // A finger without a press began on no element, or before this system was enabled. Only
        // its end is passed on.
        if (found == _presses.end()) {
            if (touch.IsOver()) {
                App::Current().Get<FreeTouches>().onEnded.Raise(touch.fingerId);
            }
            continue;
        }
        found->event.position = touch.position;
        found->event.delta = touch.deltaPosition;
        Move(*found);
        if (touch.IsOver()) {
            // The press is taken out of the list before its end is announced, so handlers that ask
            // for the selected object no longer find it there.
            const Press ended = std::move(*found);
            _presses.erase(found);
            // A touch that is over without having been lifted still ends its drag and press, but
            // does not click.
            End(ended, touch.phase == TouchPhase::Ended);
        }
    }
    if (const float notches = input.MouseWheel().y; notches != 0) {
        // OnWheel serves as the test: handlers are asked from the element upward until one returns
        // true.
        FindUpward(UiElementAt(input.MousePosition()),
                   [&](IPointerHandler& handler) { return handler.OnWheel(notches); });
    }
}

void EventSystem::OnEnable() {
    // Touches that ended while it was off were never reported to it.
    _presses.clear();
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
}

void EventSystem::Begin(const Touch& touch) {
    const PointerEvent event{touch.fingerId, touch.position, touch.position};
    const Ref<Object> element = UiElementAt(touch.position);
    // Pressing anything but the focused element, empty space included, takes the focus away. This
    // happens before the handlers hear of the press.
    if (element != _focused) {
        _focused = nullptr;
    }
    if (element) {
        _presses.push_back({.event = event, .element = element, .pressed = element});
        TellAll(element, &IPointerHandler::OnPointerDown, event);
    } else {
        Guarded(this, [&] { App::Current().Get<FreeTouches>().onBegan.Raise(event); });
    }
}

void EventSystem::Move(Press& press) {
    // The flag stays set for the rest of the press, so a drag target is sought only once, even if
    // the finger returns to where it started.
    if (!press.hasTravelled && IsBeyondATap(press.event)) {
        press.hasTravelled = true;
        StartDrag(press);
    }
    // A drag that has just begun gets its first OnDrag in this same step.
    Tell(press.dragged, &IPointerHandler::OnDrag, press.event);

    // A resting finger stays on its element, even one that sinks or shrinks away under it.
    if (press.hasTravelled && press.pressed) {
        const bool isInside = RectOf(*press.pressed).ContainsScreenPoint(press.event.position);
        // The exit is reported only on the change from inside to outside. A finger that comes back
        // in sets the flag again and can still click.
        if (std::exchange(press.isInside, isInside) && !isInside) {
            TellAll(press.pressed, &IPointerHandler::OnPointerExit, press.event);
        }
    }
}

void EventSystem::StartDrag(Press& press) {
    press.dragged =
        FindUpward(press.element, [&](IPointerHandler& handler) { return handler.AcceptsDrag(press.event); });
    if (press.dragged) {
        // The drag takes the press over: a button that was pressed gets its OnPointerUp now, and
        // with the field emptied, End sends it neither a second one nor a click. The element
        // itself is kept, so it stays selected during the drag.
        TellAll(std::exchange(press.pressed, nullptr), &IPointerHandler::OnPointerUp, press.event);
    }
}

void EventSystem::End(const Press& press, bool wasLifted) {
    Tell(press.dragged, &IPointerHandler::OnDragEnd, press.event);
    TellAll(press.pressed, &IPointerHandler::OnPointerUp, press.event);
    // Without a drag, distance alone does not prevent a click; the finger only has to be inside at
    // the end.
    if (wasLifted && press.isInside) {
        TellAll(press.pressed, &IPointerHandler::OnPointerClick, press.event);
    }
}

std::vector<Ref<IPointerHandler>> PointerHandlersOf(const Object& object) {
    std::vector<Ref<IPointerHandler>> handlers;
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<IPointerHandler*>(component.get());
        // Disabled handlers are left out, so they neither receive events nor stop touches.
        if (handler && component->IsActiveAndEnabled()) {
            handlers.emplace_back(handler);
        }
    }
    return handlers;
}

} // namespace Engine

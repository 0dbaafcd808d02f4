#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/events/pointer_handler.h"

namespace Engine {

class Input;
struct Touch;

/// Touches that came down where no UI element was: `app.Get<FreeTouches>()`.
struct FreeTouches {
    Signal<const PointerEvent&> onBegan;
    /// With the finger's id.
    Signal<int> onEnded;
};

/// Hands touches to UI elements, and knows which element is selected.
class EventSystem final : public Component {
public:
    /// The one in charge: the first that is enabled. Where there is none, one is made that survives scene loads.
    static Ref<EventSystem> Current();

    /// The element that a finger is on, or else the one that has the keyboard. So a tap leaves no button selected.
    Ref<Object> SelectedObject() const;
    /// Gives the keyboard to an element, until a touch comes down anywhere else.
    void SetSelectedObject(Ref<Object> object) { _focused = object; }
    Ref<Object> FocusedObject() const { return _focused; }
    /// Takes the keyboard from `object` if it has it.
    static void Deselect(const Object& object);
    /// Whether there is a selected object and it has a `RectTransform`. It makes no event system.
    static bool IsUiElementSelected();

    /// Deals with one frame's touches and wheel. The engine calls it.
    void Route(const Input& input);

private:
    /// A finger that came down on an element.
    struct Press {
        PointerEvent event;
        Ref<Object> element;
        /// Who hears the press; empty once a drag has taken it over.
        Ref<Object> pressed;
        Ref<IPointerHandler> dragged;
        bool hasTravelled = false;
        bool isInside = true;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Begin(const Touch& touch);
    static void Move(Press& press);
    static void StartDrag(Press& press);
    static void End(const Press& press, bool wasLifted);

    std::vector<Press> _presses;
    Ref<Object> _focused;
};

/// The object's enabled components that are pointer handlers.
std::vector<Ref<IPointerHandler>> PointerHandlersOf(const Object& object);

} // namespace Engine

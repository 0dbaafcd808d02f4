/*
 * Gives widgets their rectangle on first use and passes their layout requests to `UiSystem`.
 */
#include "engine/ui/widget.h"

#include "engine/ui/ui_system.h"

namespace Engine {

RectTransform& Widget::GetRect() const {
    if (!_rect) {
        _rect = RectOf(GetObject());
    }
    return *_rect;
}

void Widget::RequestLayout() {
    // The flag keeps a widget from being queued twice. An inactive one is turned away before its
    // flag is set, so it can ask later.
    if (IsActiveAndEnabled() && !std::exchange(_awaitsLayout, true)) {
        UiSystem::Current().QueueLayout(*this);
    }
}

Object& AddElement(Object& parent, std::string name, const Region& region) {
    Object& element = parent.AddChild(std::move(name));
    RectOf(element).SetRegion(region);
    return element;
}

void LayOutUiNow() {
    UiSystem::Current().LayOut();
}

} // namespace Engine

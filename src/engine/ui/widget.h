#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component that works in the rectangle of its object.
class Widget : public Component {
public:
    RectTransform& GetRect() const;

    /// Has `LayOut` called once, before the frame is drawn. A widget that asks for nothing costs nothing.
    void RequestLayout();

protected:
    void OnEnable() override { GetRect(); }
    virtual void LayOut() {}

private:
    friend class UiSystem;

    mutable Ref<RectTransform> _rect;
    bool _awaitsLayout = false;
};

/// The object's first `T`, unless that is switched off.
template <class T>
Ref<T> Running(const Object& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

/// Adds a child that is only a rectangle, to group or place others.
Object& AddElement(Object& parent, std::string name, const Region& region = Region::Fill());

/// Adds a child with a rectangle and one more component: `AddElement<Image>(card, "Icon", Region::Centered({64, 64}))`.
template <std::derived_from<Component> T>
Ref<T> AddElement(Object& parent, std::string name, const Region& region = Region::Fill()) {
    return AddElement(parent, std::move(name), region).AddComponent<T>();
}

/// Does all pending layout now, for a caller that needs the sizes before the frame's end.
void LayOutUiNow();

} // namespace Engine

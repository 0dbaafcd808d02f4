#pragma once

#include "engine/ui/widgets/scrollbar.h"

namespace Engine {

/// Moves tall content up and down, by dragging, flicking, the wheel or a bar. It also works while the game is paused.
class ScrollView final : public Widget, public IPointerHandler {
public:
    /// Hangs by its pivot from the top of its parent, the viewport, which clips it.
    Ref<RectTransform> content;
    /// Optional.
    Ref<Scrollbar> verticalScrollbar;

    /// 1 at the top and 0 at the bottom; 1 when everything fits.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    /// Scrolls no further than it takes to show all of an element of the content.
    void Reveal(const RectTransform& element);

private:
    void OnCreate() override;
    void OnEnable() override { RequestLayout(); }
    void LayOut() override { ScrollTo(Offset()); }

    bool AcceptsDrag(const PointerEvent&) const override { return Range() > 0; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    RectTransform& Viewport() const;
    /// How far the content has moved up, and how far it can.
    float Offset() const { return content->AnchoredPosition().y; }
    float Range() const;
    void ScrollTo(float offset);
    Routine Glide();

    float _speed = 0;
    Task _gliding;
};

} // namespace Engine

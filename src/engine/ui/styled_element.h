#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// All that can be said about the look of a `StyledElement`.
struct ElementStyle {
    /// Off, the element is hidden and takes no room.
    bool displayed = true;
    /// Its share of the height that is left over in a parent of fixed size.
    float flexGrow = 0;
    Insets margin;
    Insets padding;
    Color background = kClear;
    /// Of all four corners.
    float cornerRadius = 0;
    float fontSize = 12;
    bool bold = false;
    Color color = kWhite;
};

/// A block for tool screens, described by a style instead of a rectangle: as wide as its parent, and as high as its
/// text and its children, which stack downward. Each is made at the top of the active scene, to be added to another
/// or put under a layout group on a canvas.
class StyledElement final : public Widget {
public:
    static Ref<StyledElement> CreateBox();
    static Ref<StyledElement> CreateLabel(std::string text);
    /// A label on a plate that takes touches.
    static Ref<StyledElement> CreateButton(std::string text);

    const ElementStyle& Style() const { return _style; }
    /// `element->Restyle([](ElementStyle& style) { style.bold = true; })`
    template <std::invocable<ElementStyle&> Change>
    void Restyle(Change change) {
        change(_style);
        Apply();
    }

    /// Empty unless it is a label or a button.
    std::string Text() const { return _label ? _label->Text() : ""; }
    void Add(Ref<StyledElement> child);
    std::vector<Ref<StyledElement>> Children() const;
    /// Itself or the first element below it that has a text; empty when there is none.
    Ref<StyledElement> FirstLabel() const;

    /// Makes it take touches, and returns the signal of its taps.
    Signal<>& OnClick();

private:
    static Ref<StyledElement> Create(std::string name, const ElementStyle& style);
    void Apply();

    ElementStyle _style;
    Ref<Label> _label;
};

} // namespace Engine

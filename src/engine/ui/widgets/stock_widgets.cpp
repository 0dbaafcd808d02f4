/*
 * Builds each stock widget as a small tree of objects, adds the component that drives it and hands
 * that component its parts. The skin supplies colours, text style and corner radius, while the
 * constants below fix the sizes. The nesting matters as much as the looks: Slider measures the
 * finger against its handle's parent, and ScrollView takes its content's parent as the viewport.
 */
#include "engine/ui/widgets/stock_widgets.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine {
namespace {

constexpr float kTextInset = 14;
constexpr float kTrackThickness = 14;
constexpr float kHandleSize = 38;
constexpr float kHandleRim = 7;
constexpr float kCaretWidth = 2;
constexpr float kPlaceholderAlpha = 0.4f;
constexpr float kArrowSize = 28;
constexpr float kScrollbarWidth = 8;
constexpr float kScrollbarGap = 6;

// Returns the object rather than the shape, because callers hang the children and the widget's
// component on it.
Object& AddPlate(Object& parent, std::string name, const Region& region, Color color, const WidgetSkin& skin) {
    return AddShape(parent, std::move(name), region, color, skin.cornerRadius)->GetObject();
}

} // namespace

Ref<Button> AddTextButton(Object& parent, std::string name, const Region& region, std::string text,
                          const WidgetSkin& skin) {
    Object& plate = AddPlate(parent, std::move(name), region, skin.accent, skin);
    // Works on a copy, so the white, bold text stays with this button and the skin keeps its own
    // style.
    TextStyle style = skin.text;
    style.color = kWhite;
    style.bold = true;
    AddLabel(plate, "Text", Region::Fill(Insets::Sides(kTextInset)), std::move(text), style);
    return plate.AddComponent<Button>();
}

Ref<Slider> AddSlider(Object& parent, std::string name, const Region& region, const WidgetSkin& skin) {
    Object& root = AddElement(parent, std::move(name), region);
    // Half a handle, 19 units, is kept free at the ends, because the handle's centre travels the
    // full length of the track.
    const Region line = Region::Band(Anchor::kCenter, 0, kTrackThickness, kHandleSize / 2);
    Object& track = AddShape(root, "Track", line, skin.track, Image::kFullyRound)->GetObject();
    const auto fill = AddShape(track, "Fill", Region::Fill(), skin.accent, Image::kFullyRound);
    fill->fillMode = FillMode::Horizontal;
    // Must be a child of the track, whose width is then both the handle's path and the measure for
    // the finger.
    const auto handle = AddShape(track, "Handle", Region::Centered(Vec2{kHandleSize}), skin.accent, Image::kFullyRound);
    AddShape(handle->GetObject(), "Eye", Region::Fill(kHandleRim), kWhite, Image::kFullyRound);

    const auto slider = root.AddComponent<Slider>();
    slider->fill = fill;
    slider->handle = handle->GetRect();
    // Runs Show now that fill and handle are assigned, so that both match the value from the
    // start.
    slider->SetValueWithoutNotify(0);
    return slider;
}

Ref<InputField> AddInputField(Object& parent, std::string name, const Region& region, std::string placeholder,
                              const WidgetSkin& skin) {
    Object& plate = AddPlate(parent, std::move(name), region, skin.field, skin);
    const Region inner = Region::Fill(Insets::Sides(kTextInset));
    TextStyle style = skin.text;
    // Typed markup then appears as the characters that were typed.
    style.richText = false;

    const auto field = plate.AddComponent<InputField>();
    field->placeholder = AddLabel(plate, "Placeholder", inner, std::move(placeholder), style);
    field->placeholder->SetAlpha(kPlaceholderAlpha);
    field->label = AddLabel(plate, "Text", inner, "", style);
    // A child of the label, so its position is relative to the text. It is as tall as the font
    // size and stays disabled until editing needs it.
    field->caret =
        AddShape(field->label->GetObject(), "Caret", Region::Centered({kCaretWidth, style.size}), skin.accent);
    field->caret->SetEnabled(false);
    return field;
}

Ref<Dropdown> AddDropdown(Object& parent, std::string name, const Region& region, const WidgetSkin& skin) {
    Object& plate = AddPlate(parent, std::move(name), region, skin.field, skin);
    const auto dropdown = plate.AddComponent<Dropdown>();
    dropdown->skin = skin;
    // Keeps the caption clear of the arrow: the right inset is 14 + 28 = 42 with an arrow and 14
    // without.
    const Insets beside{.left = kTextInset, .right = kTextInset + (skin.arrow ? kArrowSize : 0)};
    dropdown->caption = AddLabel(plate, "Caption", Region::Fill(beside), "", skin.text);
    if (skin.arrow) {
        AddImage(plate, "Arrow", Region::At(Anchor::kRight, {-kTextInset, 0}, Vec2{kArrowSize}), skin.arrow,
                 skin.accent);
    }
    return dropdown;
}

Ref<ScrollView> AddScrollView(Object& parent, std::string name, const Region& region, float spacing,
                              const WidgetSkin& skin) {
    Ref<ScrollView> view;
    // ScrollView::OnCreate connects to the content and, if there is one, the bar. Both are
    // therefore assigned inside this callback, while the object is still being built.
    parent.BuildChild(std::move(name), {}, [&](Object& root) {
        RectOf(root).SetRegion(region);
        view = root.AddComponent<ScrollView>();

        // Leaves 8 + 6 = 14 units free on the right, for the bar and the gap beside it.
        const Region besideBar = Region::Fill({.right = kScrollbarWidth + kScrollbarGap});
        Object& viewport = AddElement<RectClip>(root, "Viewport", besideBar)->GetObject();
        // With anchor and pivot both at the top, an anchored y of 0 shows the top of the content,
        // and added rows extend it downwards.
        const Region hanging = Region::Band(Anchor::kTop, 0, 0).WithPivot(Anchor::kTop);
        view->content =
            RectOf(AddLayout(viewport, "Content", hanging, {.spacing = spacing, .stretch = true, .fitContent = true}));

        const Region edge{Anchor::kBottomRight, Anchor::kTopRight, Anchor::kRight, {}, {kScrollbarWidth, 0}};
        Object& bar = AddShape(root, "Scrollbar", edge, skin.track, Image::kFullyRound)->GetObject();
        view->verticalScrollbar = bar.AddComponent<Scrollbar>();
        view->verticalScrollbar->handle =
            AddShape(bar, "Handle", Region::Fill(), skin.accent, Image::kFullyRound)->GetRect();
    });
    return view;
}

} // namespace Engine

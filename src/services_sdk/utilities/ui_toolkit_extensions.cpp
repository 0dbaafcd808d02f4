/*
 * Builds boxes, labels and buttons by creating an element and then setting its look through
 * `Restyle`. The label makers differ in size, colour and insets but share `CreateStyledLabel`, and
 * both clickable elements attach their callback through `WithAction`. The setters at the end
 * change one style property and leave the others as they are.
 */
#include "services_sdk/utilities/ui_toolkit_extensions.h"

namespace TandrilSDK::UIToolkitExtensions {
namespace {

constexpr float kGap = 5;
constexpr float kBoxTitleIndent = 7;
constexpr float kTitleSize = 15;
constexpr float kSubtitleSize = 12;
constexpr Insets kHeadingMargin{.left = kGap, .right = kGap, .bottom = kGap};

Ref<StyledElement> CreateStyledLabel(std::string text, const ElementStyle& look) {
    const auto label = StyledElement::CreateLabel(std::move(text));
    // This assigns the whole style, so a field that `look` leaves out takes the default of
    // `ElementStyle`, whatever the new label had before.
    label->Restyle([&look](ElementStyle& style) { style = look; });
    return label;
}

Ref<StyledElement> WithAction(Ref<StyledElement> element, std::function<void()> action) {
    // Calling an empty `std::function` throws `std::bad_function_call`, so without an action
    // nothing is connected and a click does nothing here.
    if (action) {
        element->OnClick().Connect(element, std::move(action));
    }
    return element;
}

} // namespace

Ref<StyledElement> CreateBoxWithElements(std::string title, const std::vector<Ref<StyledElement>>& elements) {
    const auto box = StyledElement::CreateBox();
    box->Restyle([](ElementStyle& style) { style.flexGrow = 1; });
    if (!title.empty()) {
        const auto label = CreateTitleLabel(std::move(title));
        label->GetObject().SetName("title-label");
        // Replaces the title's whole heading margin: the left inset grows from 5 to 7, the top
        // gets 5, and the bottom gap of 5 is dropped.
        label->Restyle(
            [](ElementStyle& style) { style.margin = {.left = kBoxTitleIndent, .top = kGap, .right = kGap}; });
        box->Add(label);
    }
    for (const Ref<StyledElement>& element : elements) {
        // Overwrites the left and right margins of the caller's own element; its top and bottom
        // margins stay, so vertical spacing is up to the caller.
        element->Restyle([](ElementStyle& style) { style.margin.left = style.margin.right = kGap; });
        box->Add(element);
    }
    return box;
}

Ref<StyledElement> CreateTitleLabel(std::string title) {
    return CreateStyledLabel(std::move(title),
                             {.margin = kHeadingMargin, .fontSize = kTitleSize, .bold = true, .color = kTitleColor});
}

Ref<StyledElement> CreateSubtitleLabel(std::string subtitle) {
    return CreateStyledLabel(
        std::move(subtitle),
        {.margin = kHeadingMargin, .fontSize = kSubtitleSize, .bold = true, .color = kSubtitleColor});
}

Ref<StyledElement> CreateButton(std::string title, std::function<void()> action) {
    return WithAction(StyledElement::CreateButton(std::move(title)), std::move(action));
}

Ref<StyledElement> CreateClickableLabel(std::string text, std::function<void()> action) {
    const Insets padding{.left = kGap, .top = kGap, .right = kGap};
    const auto label = CreateStyledLabel(
        std::move(text), {.padding = padding, .fontSize = kSubtitleSize, .bold = true, .color = kHighlightColor});
    label->GetObject().SetName("clickable-label");
    return WithAction(label, std::move(action));
}

void MakeRounded(StyledElement& element, float radius) {
    element.Restyle([radius](ElementStyle& style) { style.cornerRadius = radius; });
}

void SetVisible(StyledElement& element, bool visible) {
    element.Restyle([visible](ElementStyle& style) { style.displayed = visible; });
}

void SetFontSize(StyledElement& helpBox, float size) {
    if (const auto label = helpBox.FirstLabel()) {
        label->Restyle([size](ElementStyle& style) { style.fontSize = size; });
    }
}

} // namespace TandrilSDK::UIToolkitExtensions

/*
 * Builds blocks whose look comes from one `ElementStyle`. `Create` puts an image, a layout group,
 * a layout item and the element itself on one object. From then on `Restyle` changes the style and
 * `Apply` copies the whole of it to those components, so values set on them directly last only
 * until the next restyle. A label is a box with a text object below it, and a button is a label
 * with a plate and a `Button`.
 */
#include "engine/ui/styled_element.h"

#include "engine/ui/widgets/button.h"

namespace Engine {
namespace {

constexpr Color kBoxColor = Color::Hex(0x383C48);
constexpr Color kButtonColor = Color::Hex(0x5A6072);
constexpr Insets kPlatePadding = Insets::All(6);

} // namespace

Ref<StyledElement> StyledElement::CreateBox() {
    return Create("Box", {.background = kBoxColor});
}

Ref<StyledElement> StyledElement::CreateLabel(std::string text) {
    const auto element = Create("Label", {});
    element->_label = AddLabel(element->GetObject(), "Text", {}, std::move(text), {});
    // The text wraps at the width it is given, so its height has to follow from its lines.
    element->_label->SetFit(LabelFit::Height);
    // `Create` has applied the style already, but before `_label` was set, so the text has not had
    // its share yet.
    element->Apply();
    return element;
}

Ref<StyledElement> StyledElement::CreateButton(std::string text) {
    const auto element = CreateLabel(std::move(text));
    element->GetObject().SetName("Button");
    // Called only to add the `Button`; the returned signal is not needed here.
    element->OnClick();
    element->Restyle([](ElementStyle& style) {
        style.background = kButtonColor;
        style.padding = kPlatePadding;
    });
    return element;
}

void StyledElement::Add(Ref<StyledElement> child) {
    child->GetTransform().SetParent(GetTransform(), Keep::LocalPose);
}

std::vector<Ref<StyledElement>> StyledElement::Children() const {
    std::vector<Ref<StyledElement>> children;
    for (const Transform* child : GetTransform().Children()) {
        // Children without a style of their own, such as the text object of a label, are left out.
        if (const auto element = child->GetComponent<StyledElement>()) {
            children.push_back(element);
        }
    }
    return children;
}

Ref<StyledElement> StyledElement::FirstLabel() const {
    // Elements that `displayed` has switched off are inactive, and are searched too.
    for (const auto& element : GetObject().GetComponentsInChildren<StyledElement>(Inactive::Include)) {
        if (element->_label) {
            return element;
        }
    }
    return {};
}

Signal<>& StyledElement::OnClick() {
    // An existing button is used again, so repeated calls connect to the same signal.
    const Ref<Button> button = GetComponent<Button>();
    return (button ? button : GetObject().AddComponent<Button>())->onClick;
}

Ref<StyledElement> StyledElement::Create(std::string name, const ElementStyle& style) {
    Object& object = Object::Create(std::move(name));
    object.AddComponent<Image>();
    object.AddComponent<LayoutGroup>();
    object.AddComponent<LayoutItem>();
    const auto element = object.AddComponent<StyledElement>();
    element->Restyle([&](ElementStyle& own) { own = style; });
    return element;
}

void StyledElement::Apply() {
    GetObject().SetActive(_style.displayed);
    const auto plate = GetComponent<Image>();
    plate->color = _style.background;
    plate->cornerRadius = _style.cornerRadius;
    GetComponent<LayoutItem>()->SetWishes({.grow = _style.flexGrow, .margin = _style.margin});
    GetComponent<LayoutGroup>()->SetRules(
        {.padding = _style.padding, .alignment = Anchor::kTop, .stretch = true, .fitContent = true});
    if (_label) {
        _label->SetStyle({.size = _style.fontSize,
                          .color = _style.color,
                          .bold = _style.bold,
                          .align = TextAlign::Left,
                          .wrap = true});
    }
}

} // namespace Engine

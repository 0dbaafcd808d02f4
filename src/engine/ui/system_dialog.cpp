/*
 * Assembles a dialog from a veil over the whole parent, a card in its centre and rows within the
 * card. The card's layout group stacks the rows in the order they are added, so the order of calls
 * in `AddSystemDialog` is the order on the screen. `AddButton` appends to the same card later, and
 * the card grows with it.
 */
#include "engine/ui/system_dialog.h"

#include "engine/ui/ui.h"

namespace Engine {
namespace {

constexpr Color kVeil = Color::Hex(0x10131C, 0.7f);
constexpr Color kInk = Color::Hex(0x1F2433);
constexpr Color kSoftInk = Color::Hex(0x555D73);
constexpr Color kAccent = Color::Hex(0x3D6BF2);
constexpr Color kPlate = Color::Hex(0xE9EDF6);

constexpr float kCardWidth = 460;
constexpr float kCardPadding = 28;
constexpr float kCardRadius = 28;
constexpr float kSpacing = 14;
constexpr float kIconHeight = 110;
constexpr float kButtonHeight = 72;
constexpr float kLinkHeight = 48;
constexpr float kButtonRadius = 18;
/// A message that would be higher scrolls, so that the buttons stay on the screen.
constexpr float kHighestMessage = 180;

constexpr TextStyle kTitleStyle{.size = 31, .color = kInk, .bold = true, .shrinkToFit = true, .richText = false};
constexpr TextStyle kMessageStyle{.size = 22, .color = kSoftInk, .wrap = true, .richText = false};

Ref<Label> AddMessage(Object& card, std::string text) {
    Object* parent = &card;
    // Measured at the width the text will have, 460 - 2 * 28 = 404. A text 200 high goes into a
    // scroll view of 180, while one of 150 stands directly on the card.
    if (MeasureText(text, kMessageStyle, kCardWidth - 2 * kCardPadding).y > kHighestMessage) {
        const WidgetSkin skin{.accent = kAccent};
        parent = &AddScrollView(card, "Scroll", Region::Row(kHighestMessage), 0, skin)->content->GetObject();
    }
    // The row starts with no height and takes that of its text through the fit set below.
    const auto message = AddLabel(*parent, "Message", Region::Row(0), std::move(text), kMessageStyle);
    message->SetFit(LabelFit::Height);
    return message;
}

} // namespace

Ref<Button> SystemDialog::AddButton(const std::string& text, ButtonLook look) const {
    const bool isMain = look == ButtonLook::Main;
    const bool isLink = look == ButtonLook::Link;
    // A link's plate is as white as the card, so only its text shows, but the whole row still
    // takes taps.
    const Color plateColor = isMain ? kAccent : isLink ? kWhite : kPlate;
    const Region row = Region::Row(isLink ? kLinkHeight : kButtonHeight);
    Object& plate = AddShape(*card, text, row, plateColor, kButtonRadius)->GetObject();
    const TextStyle style{.size = isLink ? kMessageStyle.size : 25,
                          .color = isMain ? kWhite : kAccent,
                          .bold = !isLink,
                          .shrinkToFit = true,
                          .richText = false};
    AddLabel(plate, "Text", Region::Fill(Insets::Sides(kSpacing)), text, style);
    return plate.AddComponent<Button>();
}

SystemDialog AddSystemDialog(Object& parent, std::string title, std::string message, Sprite icon) {
    SystemDialog dialog;
    const auto veil = AddShape(parent, "Panel", Region::Fill(), kVeil);
    // Keeps touches beside the card from reaching what lies beneath the veil.
    veil->blocksTouches = true;
    dialog.panel = veil->GetObject();

    // The height of 0 is only a start: `fitContent` makes the card as high as its rows and
    // padding.
    Object& card = AddShape(*dialog.panel, "Card", Region::Centered({kCardWidth, 0}), kWhite, kCardRadius)->GetObject();
    card.AddComponent<LayoutGroup>(
        LayoutRules{.spacing = kSpacing, .padding = Insets::All(kCardPadding), .stretch = true, .fitContent = true});
    dialog.card = card;
    // Without a sprite no row is made, and `dialog.icon` stays empty.
    if (icon) {
        dialog.icon = AddImage(card, "Icon", Region::Row(kIconHeight), std::move(icon));
    }
    dialog.title = AddLabel(card, "Title", Region::Row(kLinkHeight), std::move(title), kTitleStyle);
    dialog.message = AddMessage(card, std::move(message));
    // An empty row still has spacing on both sides, so the first button stands 14 + 14 = 28 below
    // the message instead of 14.
    AddElement(card, "Gap", Region::Row(0));
    return dialog;
}

} // namespace Engine

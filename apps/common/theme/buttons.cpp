/*
 * Builds buttons and switches out of cards, shapes, images and labels. `AddBlankButton` makes the
 * slab and puts the press behaviour on that same object, and the text and icon buttons then add
 * their children to it, in sizes taken from the button's height. A toggle has no slab: it holds
 * two complete pictures of a switch, one over the other.
 */
#include "apps/common/theme/buttons.h"

#include <algorithm>

#include "apps/common/theme/motion.h"
#include "apps/common/theme/surfaces.h"

namespace Game::Theme {
namespace {

/// What stands on a slab is centred on its face, which is above the lip.
constexpr float kFaceLift = 3;
constexpr float kSideInset = 14;
constexpr float kTextShare = 0.4f;
constexpr float kIconShare = 0.56f;

float HeightOf(const Button& button) {
    // Contents are sized for at least `kTouchSize`, so a rect that measures less does not shrink
    // the text and icon with it.
    return std::max(button.GetRect().Size().y, kTouchSize);
}

void AddButtonIcon(Object& button, Vec2 anchor, float offset, float size, const Tone& tone, const Sprite& icon) {
    const auto at = [&](float lift) { return Region::At(anchor, {offset, lift}, Vec2{size}); };
    // The shadow is added first so that it lies beneath the icon, and sits lower by `kFaceLift`.
    AddImage(button, "IconShadow", at(0), icon, tone.edge.WithAlpha(0.55f));
    AddImage(button, "Icon", at(kFaceLift), icon);
}

Object& AddSwitchState(Object& toggle, const std::string& text, const Tone& tone, Vec2 knobSide) {
    constexpr float kHeight = 52;
    constexpr float kKnob = 40;
    constexpr float kRim = 3;
    Object& state =
        AddShape(toggle, text, Region::Band(Anchor::kCenter, 0, kHeight), tone.edge, Image::kFullyRound)->GetObject();
    AddShape(state, "Track", Region::Fill(kRim), tone.face, Image::kFullyRound);
    // Points from the knob's side towards the middle: 1 for a side at x = 0, -1 for one at x = 1.
    // The same code can thus lay out both states as mirror images.
    const float inward = (1 - 2 * knobSide.x);
    // The knob stands (52 - 40) / 2 = 6 from the end, the same gap as above and below it.
    AddShape(state, "Knob", Region::At(knobSide, {inward * (kHeight - kKnob) / 2, 0}, Vec2{kKnob}), kWhite,
             Image::kFullyRound);
    // Moving the text by half a knob, 20, centres it in the space that the knob leaves free.
    AddLabel(state, "Text", Region::Centered({60, 36}, {inward * kKnob / 2, 0}), text, Headline(21, tone.edge));
    return state;
}

} // namespace

Ref<Button> AddBlankButton(Object& parent, std::string name, const Region& region, const Tone& tone) {
    Object& slab = AddCard(parent, std::move(name), region, tone);
    const auto button = slab.AddComponent<Button>();
    slab.AddComponent<PressBounce>();
    return button;
}

Ref<Button> AddButton(Object& parent, std::string name, const Region& region, const Tone& tone, std::string text,
                      Sprite icon) {
    const auto button = AddBlankButton(parent, std::move(name), region, tone);
    const float height = HeightOf(*button);
    // A bottom inset of twice the lift raises the middle of the text area by 3, exactly
    // `kFaceLift`, so the text lines up with the icon.
    Insets room{.left = kSideInset, .right = kSideInset, .bottom = 2 * kFaceLift};
    if (icon) {
        const float size = height * kIconShare;
        AddButtonIcon(button->GetObject(), Anchor::kLeft, kSideInset, size, tone, icon);
        // On a button 100 high the icon is 56 wide and reaches from 14 to 70, which is where the
        // text area now begins.
        room.left += size;
    }
    AddLabel(button->GetObject(), "Text", Region::Fill(room), std::move(text),
             Headline(height * kTextShare, tone.edge));
    return button;
}

Ref<Button> AddIconButton(Object& parent, std::string name, const Region& region, const Tone& tone, Sprite icon) {
    const auto button = AddBlankButton(parent, std::move(name), region, tone);
    AddButtonIcon(button->GetObject(), Anchor::kCenter, 0, HeightOf(*button) * kIconShare, tone, icon);
    return button;
}

Toggle AddToggle(Object& parent, std::string name, Vec2 anchor, Vec2 offset) {
    const auto button = AddElement<Button>(parent, std::move(name), Region::At(anchor, offset, kToggleSize));
    Object& toggle = button->GetObject();
    toggle.AddComponent<PressBounce>();
    AddSwitchState(toggle, "OFF", kGrey, Anchor::kLeft);
    // The "ON" state comes second so that it covers the "OFF" state, which stays in place
    // underneath. Showing or hiding `on` is therefore enough to flip the switch, and its first
    // setting is up to the caller.
    return {button, AddSwitchState(toggle, "ON", kGreen, Anchor::kRight)};
}

} // namespace Game::Theme

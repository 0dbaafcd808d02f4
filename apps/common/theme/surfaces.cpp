/*
 * Builds the larger pieces of a screen out of slabs, plain shapes and tinted sprites. The simple
 * ones wrap a single image; ribbons, bubbles and dialogs stack several children, where those added
 * later lie over those added earlier. A dialog brings the others together: a card that shrinks to
 * fit, a ribbon as its title, an empty body for the caller and perhaps a close button.
 */
#include "apps/common/theme/surfaces.h"

#include <algorithm>

#include "apps/common/theme/buttons.h"
#include "apps/common/theme/motion.h"
#include "engine/ui/layout/shrink_to_fit.h"

namespace Game::Theme {
namespace {

constexpr float kWellRadius = 22;
constexpr float kDialogCorner = 52;
constexpr float kRibbonHeight = 80;
constexpr float kRibbonEnd = 56;

void AddRibbonEnd(Object& ribbon, Vec2 side, const Tone& tone) {
    // Turns the horizontal anchor into a direction: 0 gives -1 for the left end, 1 gives 1 for the
    // right. The end is then moved 33.6 units that way (56 * 0.6).
    const float outward = 2 * side.x - 1;
    const Region region = Region::At(side, {outward * kRibbonEnd * 0.6f, -10}, Vec2{kRibbonEnd});
    Object& end = AddElement(ribbon, "End", region);
    // The sprite is used as it is on the left and mirrored on the right, where the scale is -1.
    end.GetTransform().SetLocalScale({-outward, 1, 1});
    AddImage(end, "Edge", Region::Fill({-6, -3.5f, 0, -3.5f}), Shape("ribbon_end"), tone.edge)->keepAspect = false;
    AddImage(end, "Cloth", Region::Fill(), Shape("ribbon_end"), tone.lip);
}

} // namespace

Object& AddCard(Object& parent, std::string name, const Region& region, const Tone& tone) {
    return AddImage(parent, std::move(name), region, Slab(tone))->GetObject();
}

Object& AddWell(Object& parent, std::string name, const Region& region, Color color) {
    return AddShape(parent, std::move(name), region, color, kWellRadius)->GetObject();
}

Ref<Image> AddBackdrop(Object& parent) {
    const auto backdrop = AddShape(parent, "Backdrop", Region::Fill(), kDusk);
    backdrop->blocksTouches = true;
    return backdrop;
}

Ref<Label> AddRibbon(Object& parent, std::string name, const Region& region, const Tone& tone, std::string text) {
    Object& ribbon = AddElement(parent, std::move(name), region);
    // Both ends go in before the band, which then covers their inner parts and makes them look
    // folded behind it.
    AddRibbonEnd(ribbon, Anchor::kLeft, tone);
    AddRibbonEnd(ribbon, Anchor::kRight, tone);
    AddCard(ribbon, "Band", Region::Fill(), tone);
    // The text follows the height of the ribbon: 80 units give a size of 36.8.
    const TextStyle style = Headline(RectOf(ribbon).Size().y * 0.46f, tone.edge);
    return AddLabel(ribbon, "Text", Region::Fill({18, 0, 18, 6}), std::move(text), style);
}

Object& AddBubble(Object& parent, std::string name, const Region& region) {
    Object& bubble = AddElement(parent, std::move(name), region);
    const Vec2 size = RectOf(bubble).Size();
    const float unit = std::min(size.x, size.y);
    const float rim = unit * 0.045f;
    // Called twice to make an outline: the paper layer is inset by the rim and its tail sits
    // higher, so the ink shows around it. In a region of 200 by 100 the unit is 100 and the rim
    // 4.5; the ink tail is shifted down by 21.6, the paper tail by 14.85. The corner radius
    // shrinks with the inset, from 34 to 29.5, which keeps the rim even.
    const auto addLayer = [&](const std::string& layer, Color color, float inset) {
        const Vec2 tail = Vec2{0.4f, 0.3f} * unit;
        const Region below = Region::At(Anchor::kBottom, {0, -tail.y * 0.72f + inset * 1.5f}, tail);
        AddImage(bubble, layer + "Tail", below, Shape("tail"), color)->keepAspect = false;
        AddShape(bubble, layer, Region::Fill(inset), color, unit * 0.34f - inset);
    };
    addLayer("Edge", kInk, 0);
    addLayer("Paper", kWhite, rim);
    return bubble;
}

Ref<Image> AddRays(Object& parent, const Region& region, Color color) {
    const auto rays = AddImage(parent, "Rays", region, Shape("rays"), color);
    rays->GetObject().AddComponent<Flourish>(Flourish::Kind::Spin);
    return rays;
}

Dialog AddDialog(Object& parent, std::string name, const DialogLook& look) {
    constexpr float kOverhang = kRibbonHeight / 2;
    // The ribbon rises above the card by half its height, so the root is 40 units taller than the
    // card: the default card of 460 by 420 gets a root of 460 by 460.
    Object& root = AddElement(parent, std::move(name), Region::Centered(look.size + Vec2{0, kOverhang}));
    // Fitting is done on a child, which leaves the scale of the root free for opening and closing
    // movements.
    const auto fitted = AddElement<ShrinkToFit>(root, "Fitted");
    fitted->margin = {24, 12};

    Object& card = AddCard(fitted->GetObject(), "Card", Region::Fill({.top = kOverhang}));
    card.GetComponent<Image>()->cornerRadius = kDialogCorner;
    card.GetComponent<Image>()->blocksTouches = true;
    const Region head = Region::At(Anchor::kTop, {0, kOverhang}, {look.size.x * 0.58f, kRibbonHeight});
    // Initialisers in braces run in order, so the ribbon is added after the body and lies over it.
    Dialog dialog{.root = root,
                  .body = AddElement(card, "Body", Region::Fill(kDialogPadding)),
                  .title = AddRibbon(card, "Title", head, look.tone, look.title)};
    // Without this, `closeButton` stays empty, so callers that turn the button off must not use
    // it.
    if (look.hasCloseButton) {
        const Region corner = Region::At(Anchor::kTopRight, {18, 30}, Vec2{kTouchSize});
        dialog.closeButton = AddIconButton(card, "Close", corner, kRed, Glyph("close"));
    }
    return dialog;
}

} // namespace Game::Theme

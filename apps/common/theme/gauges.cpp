/*
 * Builds pills, bars, rings and badges around one shape, a filled capsule inside a slightly larger
 * one that serves as its outline. Each element is created first and measured afterwards, and its
 * details are then set as shares of the measured height, so they scale with the region. Children
 * added later lie on top, which the gloss and the ring's disc rely on. Bars and rings start empty,
 * and the returned fill is the handle for changing that.
 */
#include "apps/common/theme/gauges.h"

namespace Game::Theme {
namespace {

float HeightOf(Object& element) {
    return RectOf(element).Size().y;
}

/// An outlined capsule; returns the outline's object and the outline's width.
std::pair<Object&, float> AddCapsule(Object& parent, std::string name, const Region& region, Color edge, Color inside) {
    Object& capsule = AddShape(parent, std::move(name), region, edge, Image::kFullyRound)->GetObject();
    // The rim grows with the height but stays visible on small capsules and slender on large ones:
    // a height of 10 gives 2, 20 gives 2.4 and 40 gives 3.5.
    const float rim = Clamp(HeightOf(capsule) * 0.12f, 2.0f, 3.5f);
    AddShape(capsule, "Inside", Region::Fill(rim), inside, Image::kFullyRound);
    return {capsule, rim};
}

} // namespace

Pill AddPill(Object& parent, std::string name, const Region& region, Sprite icon, std::string text) {
    Object& root = AddElement(parent, std::move(name), region);
    const float height = HeightOf(root);
    AddCapsule(root, "Capsule", Region::Fill({.left = height * 0.4f}), kInk, kPaper.face);
    // The icon is larger than the pill and sticks out of it. At a height of 50 it is 68 wide and
    // runs from -4 to 64, the capsule starts behind it at 20, and the text begins at 64, right at
    // the icon's edge.
    const Region iconRegion = Region::At(Anchor::kLeft, {-height * 0.08f, 0}, Vec2{height * 1.36f});
    const Region textRegion = Region::Fill({.left = height * 1.28f, .right = height * 0.3f});
    return {root, AddImage(root, "Icon", iconRegion, std::move(icon)),
            AddLabel(root, "Text", textRegion, std::move(text), Body(height * 0.58f))};
}

Bar AddBar(Object& parent, std::string name, const Region& region, const Tone& tone) {
    const auto [root, rim] = AddCapsule(parent, std::move(name), region, kInk, Lerp(kInk, kSoftInk, 0.5f));
    const auto fill = AddShape(root, "Fill", Region::Fill(rim), tone.face, Image::kFullyRound);
    fill->fillMode = FillMode::Horizontal;
    fill->fillAmount = 0;
    const float height = HeightOf(root);
    // The offset is negative to move down from the top edge. At a height of 40 the gloss starts
    // 3.5 + 4 = 7.5 below it and is 6.4 thick.
    const Region gloss = Region::Band(Anchor::kTop, -rim - height * 0.1f, height * 0.16f, height * 0.45f);
    AddShape(root, "Gloss", gloss, kWhite.WithAlpha(0.28f), Image::kFullyRound);
    return {root, fill};
}

Bar AddRing(Object& parent, std::string name, const Region& region, const Tone& tone) {
    const auto [root, rim] = AddCapsule(parent, std::move(name), region, kInk, kPaper.lip);
    const auto fill = AddShape(root, "Fill", Region::Fill(rim), tone.face, Image::kFullyRound);
    fill->fillMode = FillMode::Radial;
    fill->fillAmount = 0;
    // The disc hides the middle of the radial fill and leaves a ring: at a height of 60 it is 10.2
    // - 3.5 = 6.7 wide. Below a height of about 12 the rim is wider than the disc's inset, and no
    // fill shows.
    AddShape(root, "Disc", Region::Fill(HeightOf(root) * 0.17f), kWhite, Image::kFullyRound);
    return {root, fill};
}

Ref<Label> AddBadge(Object& parent, std::string name, const Region& region, const Tone& tone, std::string text) {
    const auto [badge, rim] = AddCapsule(parent, std::move(name), region, tone.edge, tone.face);
    const TextStyle style = Headline(HeightOf(badge) * 0.58f, tone.edge);
    // Twice the rim keeps the text clear of the outline and the rounded ends. A badge 30 high has
    // a rim of 3.5 and so an inset of 7.
    return AddLabel(badge, "Text", Region::Fill(Insets::Sides(2 * rim)), std::move(text), style);
}

} // namespace Game::Theme

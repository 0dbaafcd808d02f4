/*
 * Turns a finish into colours and trim. A Livery is made first and then passed to the builders,
 * which take their colours from it and choose a shape by its finish. For the plain finish the
 * ornament, the post and the crest are empty models, so callers can add them without a check; the
 * rug alone has a plain form.
 */
#include "apps/salon/models/finish.h"

#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

Model Crown() {
    const Outline points{{-0.17f, 0}, {0.17f, 0},     {0.25f, 0.3f}, {0.1f, 0.19f},
                         {0, 0.38f},  {-0.1f, 0.19f}, {-0.25f, 0.3f}};
    return {Extrude(kYellow, points, 0.1f).Fade(kGold),
            Puff(kRed, StarOutline(0.075f, 0.06f, 2), 0.06f).At(0, 0.1f, -0.055f)};
}

Model Gem() {
    return Lathe(Lighter(kWater, 0.45f), {{0, 0}, {0.23f, 0.26f}, {0.13f, 0.39f}, {0, 0.39f}}, 6).Fade(kBlue).Faceted();
}

/// A unit outline of the finish's motif.
Outline Motif(Finish finish) {
    // The plain finish would get the star as well, but Crest returns before it asks.
    switch (finish) {
        case Finish::Purple: return HeartOutline(2);
        case Finish::Blue: return FlowerOutline(1, 7);
        default: return StarOutline(1.05f, 0.8f, 12);
    }
}

} // namespace

// The plain colour matters to the plain finish alone, since the others overwrite all four colours.
// The soft one is mixed from the parameter, not from main, so it doesn't hang on the order of the
// members.
Livery::Livery(Finish finish, Color plainColor)
    : finish(finish), main(plainColor), soft(Lighter(plainColor, 0.55f)), metal(kSteel), cabinet(kCream) {
    const auto enrich = [this](Color newMain, Color newSoft, Color newMetal) {
        main = newMain;
        soft = newSoft;
        metal = newMetal;
        cabinet = kWhite;
    };
    switch (finish) {
        case Finish::Plain: break;
        case Finish::Purple: enrich(kPurple, kLilac, kGold); break;
        case Finish::Blue: enrich(kBlue, kIce, kGold); break;
        case Finish::Yellow: enrich(Color::Hex(0xFFD23C), Color::Hex(0xFFF6C8), kOrange); break;
    }
}

Model Ornament(const Livery& livery) {
    switch (livery.finish) {
        case Finish::Plain: break;
        // Lifted before it is tilted, so the heart leans about the ornament's foot. The gem and
        // the crown do the same without a lift, as their outlines start at y = 0.
        case Finish::Purple: return Puff(kRose, HeartOutline(0.48f), 0.24f).At(0, 0.2f, 0).Turn(25, 0, 0);
        case Finish::Blue: return Gem().Turn(28, 0, 0);
        case Finish::Yellow: return Crown().Turn(25, 0, 0);
    }
    return {};
}

Model OrnamentPost(const Livery& livery) {
    if (livery.finish == Finish::Plain) {
        return {};
    }
    // The ornament's foot sinks 0.01 into the post, which is closed on top at 0.98, so no gap
    // shows.
    return {Lathe(livery.metal, {{0.13f, 0}, {0.045f, 0.12f}, {0.04f, 0.9f}, {0.12f, 0.98f}, {0, 0.98f}}, 5),
            Ornament(livery).At(0, 0.97f, 0)};
}

Model Crest(const Livery& livery) {
    if (livery.finish == Finish::Plain) {
        return {};
    }
    // The decal at z = -0.05 clears the metal's front, which is at 0.14 * 0.6 / 2 = 0.042. Scaled
    // to 0.52 against 0.6, it leaves a metal rim.
    const Outline motif = Motif(livery.finish);
    return {
        Extrude(livery.metal, motif, 0.14f).Scale(0.6f),
        Decal(livery.soft, motif).Fade(livery.main).Scale(0.52f).At(0, 0, -0.05f),
    };
}

Model Rug(const Livery& livery) {
    // Each layer is a ring that ends a little way under the next: no gap shows the floor, and none is drawn hidden.
    const auto layer = [](Color color, const Outline& outline, float hole, float height) {
        return Annulus(color, outline, OvalOutline(hole, hole, 20)).Laid().At(0, height, 0);
    };
    // Darkens towards the middle, which settles whatever stands there on the floor.
    const Model field = Lathe(Darker(livery.soft, 0.4f), {{0.86f, 0.018f}, {0, 0.019f}}, 20).Fade(livery.soft);
    const Model ring = layer(kWhite, OvalOutline(0.93f, 0.93f, 20), 0.84f, 0.012f);
    // Each hole is 0.02 smaller than the layer above it: the outer 0.91 lies under the ring's
    // 0.93, and the ring's 0.84 under the field's 0.86. The plain rug has no ring, so its own hole
    // is 0.84.
    switch (livery.finish) {
        case Finish::Plain: return {layer(livery.soft, RoundedOutline(1.8f, 1.9f, 0.4f), 0.84f, 0.008f), field};
        case Finish::Purple: return {layer(livery.main, FlowerOutline(1.14f, 12), 0.91f, 0.006f), ring, field};
        case Finish::Blue: return {layer(livery.main, FlowerOutline(1.14f, 8), 0.91f, 0.006f), ring, field};
        case Finish::Yellow: return {layer(livery.main, StarOutline(1.14f, 0.98f, 16), 0.91f, 0.006f), ring, field};
    }
    return {};
}

} // namespace Game::Orchidia

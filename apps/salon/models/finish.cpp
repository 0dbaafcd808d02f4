#include "apps/salon/models/finish.h"

#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

Model Crown() {
    const Model point{Puff(kYellow, {{-0.11f, 0}, {0.11f, 0}, {0, 0.24f}}, 0.05f).Turn(14, 0, 0).At(0, 0.1f, 0.15f)};
    return {Cone(kGold, 0.16f, 0.185f, 0.12f, 10), point.Ring(5), Dome(kRed, 0.14f, 6).At(0, 0.12f, 0)};
}

Model Gem() {
    return Lathe(kIce, {{0, 0}, {0.23f, 0.26f}, {0.13f, 0.39f}, {0, 0.39f}}, 6).Fade(kBlue).Faceted();
}

/// A unit outline of the finish's motif.
Outline Motif(Finish finish) {
    switch (finish) {
        case Finish::Purple: return HeartOutline(2);
        case Finish::Blue: return FlowerOutline(1, 7);
        default: return StarOutline(1.05f, 0.8f, 12);
    }
}

} // namespace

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
        case Finish::Yellow: enrich(kGold, kButter, kOrange); break;
    }
}

Model Ornament(const Livery& livery) {
    switch (livery.finish) {
        case Finish::Plain: break;
        case Finish::Purple: return Puff(kRose, HeartOutline(0.48f), 0.24f).At(0, 0.2f, 0).Turn(25, 0, 0);
        case Finish::Blue: return Gem();
        case Finish::Yellow: return Crown();
    }
    return {};
}

Model OrnamentPost(const Livery& livery) {
    if (livery.finish == Finish::Plain) {
        return {};
    }
    return {Lathe(livery.metal, {{0.13f, 0}, {0.045f, 0.12f}, {0.04f, 0.9f}, {0.12f, 0.98f}, {0, 0.98f}}, 5),
            Ornament(livery).At(0, 0.97f, 0)};
}

Model Crest(const Livery& livery) {
    if (livery.finish == Finish::Plain) {
        return {};
    }
    const Outline motif = Motif(livery.finish);
    return {
        Extrude(livery.metal, motif, 0.14f).Scale(0.6f),
        Decal(livery.soft, motif).Fade(livery.main).Scale(0.52f).At(0, 0, -0.05f),
    };
}

Model Rug(const Livery& livery) {
    const auto layer = [](Color color, const Outline& outline, float size, float height) {
        return Decal(color, outline).Scale(size).Laid().At(0, height, 0);
    };
    const Outline round = OvalOutline(1, 1, 20);
    if (livery.finish == Finish::Plain) {
        return layer(livery.soft, RoundedOutline(1.8f, 1.9f, 0.4f), 1, 0.008f);
    }
    const Outline edge = livery.finish == Finish::Yellow ? StarOutline(1, 0.86f, 16)
                                                         : FlowerOutline(1, livery.finish == Finish::Blue ? 8 : 12);
    return {layer(livery.main, edge, 1.14f, 0.008f), layer(kWhite, round, 0.93f, 0.012f),
            layer(livery.soft, round, 0.86f, 0.016f)};
}

} // namespace Game::Orchidia

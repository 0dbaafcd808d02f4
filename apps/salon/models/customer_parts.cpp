/*
 * Models what is hung on a customer's head, arms and legs, in the space of the joint that carries
 * it. Limbs hang down from their joint, so a hand is at -kArmLength and the floor at -kHipHeight.
 * Pieces on the surface of the head are placed by yaw and pitch instead, through OnHead and
 * FromScalp.
 */
#include "apps/salon/models/customer_parts.h"

#include <array>

#include "apps/common/character/character_rig.h"
#include "apps/common/character/head.h"
#include "apps/common/character/outfit.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

/// Three nails that fan out of the hand.
Model Nails(Color color, float length) {
    const Model nail = Lathe(color, {{0.022f, 0}, {length * 0.22f, length * 0.45f}, {0, length}}, 4).At(0, 0.05f, 0);
    // Built pointing up, with the side nails 36 degrees off the middle one, then flipped to point
    // down from the hand. The middle tip ends 0.05 + length past it: 0.28 for painted nails, 0.14
    // for plain ones.
    return Model{nail, nail.Turn(0, 0, 36).Pair()}.Turn(0, 0, 180).At(0, -kArmLength, 0);
}

} // namespace

Model MessyTuft(int style, int tuft, Color hair) {
    // Yaw and pitch on the scalp, in the order that they are cut off.
    constexpr std::array<std::array<Vec2, kTuftCount>, kMessyStyleCount> kRoots{{
        {{{-85, 28}, {85, 32}, {170, 78}}},
        {{{-70, 48}, {170, 55}, {70, 42}}},
        {{{-100, 15}, {100, 15}, {10, 80}}},
    }};
    const Model spike =
        Lathe(Lighter(hair, 0.15f), {{0.08f, 0}, {0.095f, 0.15f}, {0, 0.42f}}, 4).Fade(Darker(hair, 0.3f));
    // An upright spike in a ring of three smaller ones. The turn varies the bunches: style 1, tuft
    // 2 gets 70 * 3 = 210 degrees, which looks like 90 since the ring repeats every 120.
    const Model bunch{spike, spike.Scale(0.85f).Turn(42, 0, 0).Ring(3).Turn(0, 70.0f * (style + tuft), 0)};
    // Throws if the style or the tuft is outside the table.
    const Vec2 root = kRoots.at(style).at(tuft);
    return FromScalp(bunch, root.x, root.y, -0.03f);
}

Model Grime() {
    const Color mud = Color::Hex(0x93A03C);
    const auto splat = [&](float radius) { return Puff(mud, FlowerOutline(radius, 3), 0.1f); };
    const Model leaf = Puff(kGreen, {{0, 0}, {0.08f, 0.1f}, {0, 0.28f}, {-0.08f, 0.1f}}, 0.03f);
    return {
        OnHead(splat(0.15f), -35, 58, 0.05f),
        OnHead(splat(0.12f), 55, 48, 0.05f),
        OnHead(splat(0.15f), 170, 42, 0.05f),
        OnHead(Decal(Lighter(mud, 0.2f), FlowerOutline(0.06f, 3)), 36, -18, 0.01f),
        FromScalp(leaf.Turn(0, 0, 25), 30, 75, 0.03f),
    };
}

Model SpaMask() {
    // The pale disc lies 0.005 in front of the green one, so the two don't flicker, and leaves a
    // rind 0.025 wide.
    const Model cucumber{Decal(kForest, OvalOutline(0.095f, 0.095f, 8)),
                         Decal(kButter, OvalOutline(0.07f, 0.07f, 8)).At(0, 0, -0.005f)};
    const Model turban{
        Lathe(kWhite, {{0.33f, -0.02f}, {0.41f, 0.05f}, {0.39f, 0.2f}, {0.25f, 0.36f}, {0, 0.42f}}).Fade(kBlush),
        Ball(kPink, 0.09f, 6).At(0, 0.1f, 0.39f),
    };
    return {OnHead(cucumber, 23, 1, 0.02f).Pair(), turban.At(0, 0.08f, 0).Turn(-24, 0, 0)};
}

Model PlainNails(Color skin) {
    return Nails(Lighter(skin, 0.4f), 0.09f);
}

Model PaintedNails(Color polish) {
    return {Nails(polish, 0.23f),
            Lathe(kGold, {{0.06f, 0}, {0.088f, 0.025f}, {0.06f, 0.05f}}, 6).At(0, 0.06f - kArmLength, 0)};
}

Model BareFoot(Color skin, Color polish) {
    const Model toe = Ball(polish, 0.05f, 4).At(0, 0, 0.14f);
    // The shoe's shape in skin colour serves as the foot. The toes are centred 0.085 above the
    // floor.
    return {Shoe(skin), Model{toe, toe.Turn(0, 32, 0).Pair()}.At(0, 0.085f - kHipHeight, 0.03f)};
}

} // namespace Game::Orchidia

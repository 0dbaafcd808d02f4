/*
 * Shapes clothes and limbs mostly by turning outlines of radius and height round the y axis.
 * Torso, Arm and Leg read the same Outfit, and its garment decides which areas show skin.
 * Neighbouring shapes overlap or share an edge so that no gaps show between them.
 */
#include "apps/common/character/outfit.h"

#include "apps/common/character/character_rig.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"

namespace Game {
namespace {

using namespace Palette;

constexpr int kLimbSides = 5;
/// A torso is this much shallower than it is wide.
constexpr float kTorsoDepth = 0.86f;
constexpr int kTorsoSides = 8;

Model Shirt(Color color) {
    return Lathe(color, {{0.205f, 0.05f}, {0.2f, 0.2f}, {0.175f, 0.37f}, {0.07f, 0.47f}}, kTorsoSides);
}

Model Shorts(Color color) {
    return Lathe(color, {{0, -0.11f}, {0.19f, -0.06f}, {0.2f, 0.07f}}, kTorsoSides);
}

Model Band(Color color, float radius, float from, float to) {
    // The last point runs inward to a radius of 0.15, below the shirt's surface, and so closes the
    // band's upper edge.
    return Lathe(color, {{radius, from}, {radius, to}, {0.15f, to + 0.01f}}, kTorsoSides);
}

Model Skirt(Color color, Color hem) {
    // Skirt and hem meet in the same ring, radius 0.295 at height -0.07, and must change together.
    return {Lathe(color, {{0.295f, -0.07f}, {0.26f, 0.05f}, {0.19f, 0.18f}}, kTorsoSides),
            Lathe(hem, {{0.31f, -0.13f}, {0.295f, -0.07f}}, kTorsoSides)};
}

/// Lies on the chest, from the waist up.
Model Bib(Color color) {
    // The bib leans back because the shirt narrows towards the neck.
    return Extrude(color, {{-0.14f, 0}, {0.14f, 0}, {0.1f, 0.25f}, {-0.1f, 0.25f}}, 0.06f)
        .Turn(-7, 0, 0)
        .At(0, 0.11f, 0.19f);
}

Model Clothes(const Outfit& outfit, Color skin) {
    // The names bind by position. Three of the members are colours, so reordering them in Outfit
    // would swap colours here without a compile error.
    const auto& [garment, top, bottom, accent] = outfit;
    switch (garment) {
        case Garment::Trousers: return {Shirt(top), Shorts(bottom), Band(accent, 0.21f, 0.14f, 0.2f)};
        case Garment::Dress: return {Shirt(top), Skirt(bottom, accent)};
        case Garment::Apron: {
            // Turned to point sideways at the back of the waist; the mirrored copy completes the
            // bow.
            const Model tie = Cone(accent, 0.02f, 0.075f, 0.15f, 4).Turn(0, 0, -90).At(0, 0.16f, -0.25f);
            return {Shirt(top), Skirt(accent, kWhite), Bib(accent), tie.Pair()};
        }
        case Garment::Overalls:
            // A ring of two adds the bib again after half a turn, on the back.
            return {Shirt(top), Shorts(bottom), Band(bottom, 0.212f, 0.03f, 0.17f), Bib(bottom).Ring(2)};
        case Garment::Robe: return {Shirt(top), Skirt(bottom, bottom), Band(accent, 0.225f, 0.13f, 0.2f)};
        case Garment::Swimsuit:
            // A shirt in the skin colour serves as the bare torso. The shrunken skirt becomes the
            // bottoms, and a band of radius 0.208 lies just outside the shirt's 0.2.
            return {Shirt(skin), Skirt(bottom, accent).Scale(0.88f, 0.6f, 0.88f).At(0, 0.02f, 0),
                    Band(top, 0.208f, 0.21f, 0.34f)};
    }
    return {};
}

} // namespace

Model Torso(const Outfit& outfit, Color skin) {
    return Clothes(outfit, skin).Scale(1, 1, kTorsoDepth);
}

Model Arm(const Outfit& outfit, Color skin) {
    const float hand = -kArmLength;
    // The forearm's outline ends at -0.14, above either cuff, so its open end is hidden in the
    // sleeve.
    const float cuff = outfit.garment == Garment::Robe ? -0.26f : -0.15f;
    return {
        Lathe(outfit.garment == Garment::Swimsuit ? skin : outfit.top,
              {{0.05f, cuff}, {0.078f, cuff}, {0.076f, 0}, {0, 0.07f}}, kLimbSides),
        Lathe(skin,
              {{0, hand - 0.075f},
               {0.066f, hand - 0.04f},
               {0.074f, hand + 0.02f},
               {0.052f, hand + 0.09f},
               {0.058f, -0.14f}},
              kLimbSides),
    };
}

Model Leg(const Outfit& outfit, Color skin) {
    // An apron counts as covered: its skirt has the accent colour, but the legs below take the
    // bottom colour.
    const bool covered =
        outfit.garment != Garment::Dress && outfit.garment != Garment::Robe && outfit.garment != Garment::Swimsuit;
    return Lathe(covered ? outfit.bottom : skin, {{0.066f, 0.07f - kHipHeight}, {0.09f, -0.02f}, {0, 0.05f}},
                 kLimbSides);
}

Model Shoe(Color color) {
    // The shoe reaches from about -0.43 to -0.28 below the hip, so it encloses the leg's open end
    // at -0.35.
    return Ball(color, 0.1f, 6).Scale(0.95f, 0.78f, 1.4f).At(0, 0.065f - kHipHeight, 0.04f);
}

} // namespace Game

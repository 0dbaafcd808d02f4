/*
 * Dresses a skeleton in meshes and picks the looks of passers-by from an index. AddCharacter
 * builds the joints with AddRig, hands them to AddBody for head, torso and limbs, then hangs hair
 * and shoes on the same joints. The meshes all come from MeshOf, so characters with an equal part
 * share its mesh.
 */
#include "apps/common/character/character.h"

#include <array>

#include "apps/common/models/add_model.h"

namespace Game {
namespace {

using namespace Palette;

// Merging both into one model makes a hat part of the head's mesh, so each combination of these
// four arguments is cached separately.
Model DressedHead(Color skin, Face face, Headwear headwear, Color headwearColor) {
    return {Head(skin, face), HeadwearModel(headwear, headwearColor)};
}

template <class T, std::size_t Count>
T Cycle(const std::array<T, Count>& choices, int index) {
    // The cast keeps a negative index within bounds, but such indices need not run backwards
    // through the choices.
    return choices[static_cast<std::size_t>(index) % Count];
}

} // namespace

CharacterRig AddCharacter(Object& parent, const CharacterLook& look) {
    const CharacterRig rig = AddRig(parent);
    AddBody(rig, look);
    AddModel(*rig.head, "Hair", MeshOf(Hair, look.hairStyle, look.hairColor));
    for (const Ref<Object>& leg : rig.legs) {
        AddModel(*leg, "Shoe", MeshOf(Shoe, look.shoes));
    }
    return rig;
}

std::vector<Ref<Object>> AddBody(const CharacterRig& rig, const CharacterLook& look) {
    std::vector<Ref<Object>> pieces;
    const auto wear = [&](Ref<Object> joint, const MeshPtr& mesh) {
        pieces.push_back(AddModel(*joint, "Body", mesh)->GetObject());
    };
    wear(rig.head, MeshOf(DressedHead, look.skin, look.face, look.headwear, look.headwearColor));
    wear(rig.chest, MeshOf(Torso, look.outfit, look.skin));
    // Side 0 is left and 1 is right, so the result holds head, torso, left arm, left leg, right
    // arm, right leg.
    for (const int side : {0, 1}) {
        wear(rig.arms[side], MeshOf(Arm, look.outfit, look.skin));
        wear(rig.legs[side], MeshOf(Leg, look.outfit, look.skin));
    }
    return pieces;
}

CharacterLook TownspersonLook(int index) {
    using enum HairStyle;
    // The lists have 7, 6, 4 and 5 entries, so a whole combination comes back after 420 indices.
    // Index 8 gives Quiff, a yellow top, fair skin and cocoa hair, and therefore trousers.
    const HairStyle style = Cycle(std::array{Bob, Quiff, Pigtails, Curls, Long, Short, Bun}, index);
    const bool boy = style == Short || style == Quiff;
    const Color top = Cycle(std::array{kPink, kSky, kYellow, kTeal, kPurple, kOrange}, index);
    return {
        .skin = Cycle(std::array{kSkinFair, kSkinOlive, kSkinWarm, kSkinDeep}, index),
        .face = boy ? Face::Bright : Face::Lashes,
        .hairStyle = style,
        .hairColor = Cycle(std::array{kWalnut, kInk, kOrange, kCocoa, kGold}, index),
        .outfit = boy ? Outfit{Garment::Trousers, top, kNavy, kWhite} : Outfit{Garment::Dress, top, top, kWhite},
    };
}

} // namespace Game

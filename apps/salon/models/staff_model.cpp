/*
 * Builds a member of the staff: picks a look for the role, adds a character that wears it, gives
 * its animator the staff controller and, except for the cashier, puts the hidden tools of every
 * care in both hands. Showing the right tools is left to whoever holds the returned model.
 */
#include "apps/salon/models/staff_model.h"

#include "apps/common/character/character.h"
#include "apps/common/character/character_clips.h"
#include "apps/common/models/add_model.h"
#include "apps/salon/models/gadgets.h"
#include "apps/salon/models/salon_animators.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

CharacterLook LookOf(StaffRole role, int variant) {
    switch (role) {
        case StaffRole::Player:
            return {
                .skin = kSkinFair,
                .face = Face::Lashes,
                .hairStyle = HairStyle::Ponytail,
                .hairColor = Color::Hex(0xFFC845),
                .outfit = {Garment::Apron, kWhite, kInk, kRose},
                .shoes = kRose,
                .headwear = Headwear::Bow,
                .headwearColor = kRose,
            };
        case StaffRole::Cashier:
            return {
                .skin = kSkinOlive,
                .face = Face::Lashes,
                .hairStyle = HairStyle::Bun,
                .hairColor = kCocoa,
                .outfit = {Garment::Apron, kWhite, kInk, kNavy},
                .shoes = kInk,
                .headwear = Headwear::Glasses,
                .headwearColor = kRed,
            };
        case StaffRole::Worker: break;
    }
    // Only workers get here; the other roles have returned a fixed look and ignore `variant`. What
    // is not overwritten below, such as skin and hair colour, stays the townsperson's.
    CharacterLook worker = TownspersonLook(variant);
    worker.face = Face::Lashes;
    // Comparing with 0 also works for negative variants: -3 % 2 is -1, which gives pigtails like
    // other odd numbers.
    worker.hairStyle = variant % 2 == 0 ? HairStyle::Bob : HairStyle::Pigtails;
    worker.outfit = {Garment::Apron, kWhite, kNavy, kTeal};
    worker.headwear = Headwear::Cap;
    worker.headwearColor = kTeal;
    return worker;
}

} // namespace

StaffModel AddStaffModel(Object& parent, StaffRole role, int variant) {
    StaffModel staff{.rig = AddCharacter(parent, LookOf(role, variant))};
    staff.rig.animator->SetController(Shared<StaffController>());
    if (role == StaffRole::Cashier) {
        return staff;
    }
    for (const auto& [care, name] : Enumerators<CareType>()) {
        StaffModel::Tools tools{.careType = care};
        // The tool of hand 0 comes first in `objects`. As children of the hands, the tools follow
        // the character's gestures.
        for (const int hand : {0, 1}) {
            tools.objects.push_back(
                AddModel(*staff.rig.hands[hand], "Gadget", MeshOf(Gadget, care, hand), {.active = false})->GetObject());
        }
        staff.gadgets.push_back(std::move(tools));
    }
    return staff;
}

} // namespace Game::Orchidia

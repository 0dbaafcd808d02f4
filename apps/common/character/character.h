#pragma once

#include <vector>

#include "apps/common/character/character_rig.h"
#include "apps/common/character/head.h"
#include "apps/common/character/outfit.h"
#include "apps/common/models/palette.h"

namespace Game {

/// Who a character appears to be.
struct CharacterLook {
    Color skin = Palette::kSkinWarm;
    Face face = Face::Bright;
    HairStyle hairStyle = HairStyle::Short;
    Color hairColor = Palette::kCocoa;
    Outfit outfit{Garment::Trousers, Palette::kCoral, Palette::kNavy, kWhite};
    Color shoes = kWhite;
    Headwear headwear = Headwear::None;
    Color headwearColor = Palette::kRed;
};

/// Adds a whole character of about 850 triangles as the child "Figure". Give its animator a controller.
CharacterRig AddCharacter(Object& parent, const CharacterLook& look);

/// For characters that change their looks: puts on the head with its face and headwear, the torso and the limbs, but
/// neither hair nor shoes, and returns the new objects.
std::vector<Ref<Object>> AddBody(const CharacterRig& rig, const CharacterLook& look);

/// One of an endless row of passers-by, each unlike its neighbours.
CharacterLook TownspersonLook(int index);

} // namespace Game

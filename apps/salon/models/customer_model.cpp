/*
 * Builds a customer with the bodies, hair, shoes and nails that the cares call for, so that a care
 * only has to switch objects on and off. AddCustomerModel picks a row of kLooks, adds the rig and
 * then hangs the parts on its joints. Parts that span several joints are gathered by LookPart
 * under one object on the figure, while parts of the head alone are plain children of its joint.
 */
#include "apps/salon/models/customer_model.h"

#include <array>

#include "apps/common/character/character.h"
#include "apps/common/character/character_clips.h"
#include "apps/common/character/look_part.h"
#include "apps/common/models/add_model.h"
#include "apps/salon/models/care_effects.h"
#include "apps/salon/models/customer_parts.h"
#include "apps/salon/models/salon_animators.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

constexpr Color kChestnut = Color::Hex(0x9A5B3A);
constexpr Color kGinger = Color::Hex(0xDB7438);
constexpr Color kRaven = Color::Hex(0x4B3D5C);
constexpr Color kAshBlonde = Color::Hex(0xD9B47C);
// Not a hair colour but the tone that AddTannedBody blends into the skin.
constexpr Color kTan = Color::Hex(0xB8622E);

// The order fixes the index of a dye in both hairColors and permHairs: entry 1 is purple in each.
constexpr std::array kDyes{Color::Hex(0xFF6FB5), kPurple, kWater, kRed, kLime};
constexpr std::array kShoeColors{kWhite, kRed, kNavy, kGold};
/// A dyed perm is a little fuller than the default one, so that it hides it when both are shown.
constexpr float kDyedPermSize = 1.05f;

// One row per variant. More rows than kCustomerModelCount fail to compile, and fewer leave
// value-initialised looks at the end, so the two change together.
constexpr std::array<CharacterLook, kCustomerModelCount> kLooks{{
    {kSkinFair, Face::Lashes, HairStyle::Long, kChestnut, {Garment::Dress, kYellow, kYellow, kWhite}},
    {kSkinOlive, Face::Lashes, HairStyle::Bob, kRaven, {Garment::Dress, kWhite, kRed, kWhite}},
    {kSkinFair, Face::Lashes, HairStyle::Pigtails, kGinger, {Garment::Overalls, kButter, kBlue, kWhite}},
    {kSkinDeep, Face::Lashes, HairStyle::Bun, kRaven, {Garment::Dress, kOrange, kOrange, kButter}},
    {kSkinWarm, Face::Bright, HairStyle::Quiff, kCocoa, {Garment::Trousers, kGreen, kNavy, kWhite}},
    {kSkinWarm, Face::Lashes, HairStyle::Long, kAshBlonde, {Garment::Dress, kLilac, kPurple, kWhite}},
}};

// Starts out hidden. The size scales about the head's joint, so 1.05 swells the hair outwards by a
// twentieth.
Ref<Object> AddOnHead(const CharacterRig& rig, std::string name, MeshPtr mesh, float size = 1) {
    return AddModel(*rig.head, std::move(name), std::move(mesh), {.scale = Vec3{size}, .active = false})->GetObject();
}

// Puts the mesh on a pair of arms or legs and returns the one object that shows or hides both.
Ref<Object> AddOnBoth(const CharacterRig& rig, std::string name, const std::array<Ref<Object>, 2>& limbs,
                      const MeshPtr& mesh) {
    return LookPart::Add(*rig.figure, name,
                         {AddModel(*limbs[0], name, mesh)->GetObject(), AddModel(*limbs[1], name, mesh)->GetObject()});
}

// Works on its own copy of the look, so the robe and the sleeping face don't reach the customer's
// other bodies.
Ref<Object> AddSpaBody(const CharacterRig& rig, CharacterLook look) {
    look.face = Face::Asleep;
    look.outfit = {Garment::Robe, kWhite, kWhite, kPink};
    std::vector<Ref<Object>> pieces = AddBody(rig, look);
    // Joins the body's pieces, so the mask comes and goes with the robe.
    pieces.push_back(AddModel(*rig.head, "Mask", MeshOf(SpaMask))->GetObject());
    return LookPart::Add(*rig.figure, "SpaBody", std::move(pieces));
}

Ref<Object> AddTannedBody(const CharacterRig& rig, CharacterLook look) {
    // Seven tenths tan and three tenths own skin, so customers still differ in tone after the
    // solarium. This comes before the outfit, which may take the tanned skin as its colour.
    look.skin = Darker(Lerp(look.skin, kTan, 0.7f), 0.05f);
    // A face without lashes gets a top in its own skin tone, which reads as a bare chest; in
    // kLooks that is the fifth row only.
    look.outfit = {Garment::Swimsuit, look.face == Face::Lashes ? kRose : look.skin, kWater, kWhite};
    look.headwear = Headwear::Sunglasses;
    look.headwearColor = kWhite;
    return LookPart::Add(*rig.figure, "SolariumBody", AddBody(rig, look));
}

// Reads the rig from the customer, so it runs once that is set. Each dye goes into both lists in
// the same pass, which keeps their indices aligned.
void AddHairs(CustomerModel& customer, const CharacterLook& look) {
    const CharacterRig& rig = customer.rig;
    customer.defaultHair = AddOnHead(rig, "Hair", MeshOf(Hair, look.hairStyle, look.hairColor));
    customer.defaultPermHair = AddOnHead(rig, "Perm", MeshOf(Hair, HairStyle::Curls, look.hairColor));
    for (const Color dye : kDyes) {
        customer.hairColors.push_back(AddOnHead(rig, "DyedHair", MeshOf(Hair, look.hairStyle, dye)));
        customer.permHairs.push_back(AddOnHead(rig, "DyedPerm", MeshOf(Hair, HairStyle::Curls, dye), kDyedPermSize));
    }
    for (int style = 0; style < kMessyStyleCount; ++style) {
        // Only the parent is hidden. Its tufts are added without that flag, so showing the parent
        // reveals all three, and each can then be hidden alone.
        Object& mess = rig.head->AddChild("MessyHair", {.active = false});
        for (int tuft = 0; tuft < kTuftCount; ++tuft) {
            AddModel(mess, "Tuft", MeshOf(MessyTuft, style, tuft, look.hairColor));
        }
        customer.badHairs.push_back(mess);
    }
}

Ref<ParticleSystem> AddEffect(Object& joint, std::string name, ParticleEffect effect) {
    return joint.AddChild(std::move(name), {.at = {0, 0.3f, 0}}).AddComponent<ParticleSystem>(std::move(effect));
}

} // namespace

CustomerModel AddCustomerModel(Object& parent, int variant) {
    // Throws for a variant out of range, a negative one included, before anything is added to the
    // parent.
    const CharacterLook& look = kLooks.at(variant);
    const CharacterRig rig = AddRig(parent);
    rig.animator->SetController(Shared<CustomerController>());

    CustomerModel customer{
        .rig = rig,
        .initialBody = LookPart::Add(*rig.figure, "Body", AddBody(rig, look)),
        .spaAndMassageBody = AddSpaBody(rig, look),
        .solariumBody = AddTannedBody(rig, look),
        .defaultManicure = AddOnBoth(rig, "PlainNails", rig.arms, MeshOf(PlainNails, look.skin)),
        .newManicure = AddOnBoth(rig, "PaintedNails", rig.arms, MeshOf(PaintedNails, kRose)),
        .newPedicure = AddOnBoth(rig, "BareFeet", rig.legs, MeshOf(BareFoot, look.skin, kRose)),
        .dirtyParticle = AddOnHead(rig, "Dirt", MeshOf(Grime)),
        .lastStageParticle = AddEffect(*rig.chest, "Steam", SteamPuff()),
        .solariumParticle = AddEffect(*rig.chest, "Sunshine", SparkleBurst({kYellow, kOrange, kWhite})),
        .secondaryStageParticle = AddEffect(*rig.head, "Twinkles", SparkleBurst({kPink, kLilac, kWhite})),
    };
    // Parts made by LookPart start out hidden, so this one has to be shown.
    customer.initialBody->SetActive(true);
    // Hung under the dirt, the whiffs are shown and hidden with it and need no field of their own.
    AddEffect(*customer.dirtyParticle, "Whiffs", Whiffs());
    AddHairs(customer, look);
    for (const Color color : kShoeColors) {
        customer.shoes.push_back(AddOnBoth(rig, "Shoes", rig.legs, MeshOf(Shoe, color)));
    }
    return customer;
}

} // namespace Game::Orchidia

/*
 * Models the oil's bottle, van and rack and a trash bin from simple shapes, and sets up the van
 * and the rack in the scene. The van is driven by an animator on the parent, which moves the child
 * named "Van" through three states: away, arriving, in which it also stays parked, and leaving.
 * Models stand on y 0, and the heights that others build on are constants, so bottles meet the
 * rack and each other without gaps.
 */
#include "apps/salon/models/supplies.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/models/care_layout.h"
#include "apps/salon/models/fittings.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

constexpr float kRackHeight = 0.24f;
constexpr float kDriveSeconds = 2.2f;
/// The van grows from nothing and shrinks to nothing, in case the ends of its road are in view.
constexpr float kPopSeconds = 0.25f;

/// What is painted on the right side of the van, facing +x.
Model OnSide(const Model& decal, float y, float z, float halfWidth) {
    return decal.Turn(0, -90, 0).At(halfWidth, y, z);
}

AnimatorController VanController(float roadLength) {
    const Vec3 road{0, 0, roadLength};
    constexpr float kSettled = kDriveSeconds + 0.4f;
    // The van stops at 2.2 seconds and sends its event then. The clip runs on to 2.6, so that the
    // nose, dipped by 3 degrees in braking, can rock back.
    const Clip arrive =
        Clip(kSettled)
            .Show("Van")
            .Move("Van", {{0, -road}, {kDriveSeconds, kZero, Ease::OutQuad}})
            .Turn("Van", {{kDriveSeconds - 0.8f, kZero}, {kDriveSeconds, {3, 0, 0}}, {kSettled, kZero, Ease::OutBack}})
            .Grow("Van", {{0, 0}, {kPopSeconds, 1}})
            .Event(kDriveSeconds, "TruckReadyUnloadingProcess");
    const Clip leave = Clip(kDriveSeconds)
                           .Show("Van")
                           .Move("Van", {{0, kZero}, {kDriveSeconds, road, Ease::InQuad}})
                           .Turn("Van", {{0, kZero}, {0.4f, {-3, 0, 0}}, {1.2f, kZero}})
                           .Grow("Van", {{kDriveSeconds - kPopSeconds, 1}, {kDriveSeconds, 0}});
    AnimatorController van;
    van.State("Away", Clip().Hide("Van"));
    van.State("Arriving", arrive);
    van.State("Leaving", leave);
    van.From("Away").To("Arriving").On("OutOfStock");
    // Arriving has no transition at its end, so the van stays parked until this trigger.
    van.From("Arriving").To("Leaving").On("GoAway");
    van.From("Leaving").To("Away").AtEnd();
    return van;
}

} // namespace

Model OilBottle() {
    // The cap is 0.05 high and centred 0.025 below `kOilBottleHeight`, so its top is at exactly
    // 0.52, where the next bottle stands.
    return {
        Lathe(kGold, {{0.13f, 0}, {0.15f, 0.05f}, {0.15f, 0.3f}, {0.05f, 0.39f}}, 8).Fade(Lerp(kOrange, kRed, 0.3f)),
        Decal(kCream, StarOutline(0.095f, 0.06f, 6)).At(0, 0.18f, -0.152f).Ring(2),
        Lathe(kWhite, {{0.06f, 0.38f}, {0.045f, kOilBottleHeight - 0.04f}}, 5),
        Box(kWhite, {0.18f, 0.05f, 0.08f}).At(0.04f, kOilBottleHeight - 0.025f, 0),
    };
}

Model Van(bool isUpgraded) {
    const Color paint = isUpgraded ? kGold : kOrange;
    const Model bottle = OilBottle().Scale(2.2f);
    const Model wheel =
        Model{Puck(kInk, 0.34f, 0.26f, 10), Dome(kCloud, 0.18f, 6).Scale(1, 0.4f, 1).At(0, 0.26f, 0)}.Turn(0, 0, -90);
    const Model glass = Decal(kIce, RoundedOutline(1.15f, 0.46f, 0.1f, 2)).Fade(kSky);
    // Only the side at positive x; `Pair` adds its mirror image. The wheels' centres are 0.34 up,
    // their own radius, and the decals float just off the walls: 0.835 against half of 1.66.
    const Model side{
        wheel.At(0.62f, 0.34f, 0).Row(2, {0, 0, 1.9f}),
        OnSide(glass.Scale(0.55f, 1, 1), 1.16f, 1.02f, 0.765f),
        OnSide(Decal(paint, RoundedOutline(1.8f, 0.16f, 0.04f, 1)), 0.8f, -0.55f, 0.835f),
        OnSide(Sun(), 1.32f, -0.55f, 0.835f),
        Dome(kButter, 0.13f, 6).Turn(90, 0, 0).At(0.48f, 0.72f, 1.6f),
        Box(kRed, {0.2f, 0.12f, 0.06f}).At(0.55f, 0.72f, -1.61f),
        Decal(kCloud, RoundedOutline(0.6f, 0.85f, 0.06f, 1)).At(0.33f, 1.26f, -1.605f),
    };
    return {
        RoundedBox(kSlate, {1.5f, 0.24f, 3.34f}, 0.1f).At(0, 0.42f, 0),
        Cushion(isUpgraded ? kPurple : kWhite, {1.66f, 1.38f, 2.1f}, 0.14f).At(0, 1.18f, -0.55f),
        Cushion(paint, {1.52f, 1.1f, 1.2f}, 0.22f).At(0, 1.02f, 1.02f).Fade(isUpgraded ? kOrange : kCoral),
        glass.Turn(0, 180, 0).At(0, 1.14f, 1.625f),
        side.Pair(),
        Slab(kButter, {1.25f, 0.04f, 1.7f}, 0.2f).At(0, 1.86f, -0.55f),
        (isUpgraded ? bottle.Row(2, {0, 0, 0.85f}) : bottle).At(0, 1.88f, -0.55f),
    };
}

TruckModel AddTruckModel(Object& parent, float roadLength) {
    // The name must match the one in the clips of `VanController`.
    const auto van = AddModel(parent, "Van", MeshOf(Van, false), {.active = false});
    // The anchor hangs on the parent and not on the van, so it stays at the parking place while
    // the van drives.
    return {parent.AddComponent<Animator>(VanController(roadLength)),
            AddAnchor(parent, "ItemSpawnPoint", {0, 1, -0.6f}), van};
}

Model OilRack(bool isUpgraded) {
    const Color frame = isUpgraded ? kGold : kWalnut;
    // Runners 0.16 high under slats 0.08 thick bring the top to `kRackHeight`, where the slots
    // are.
    return {
        Box(frame, {0.16f, kRackHeight - 0.08f, 1.05f}).At(0, kRackHeight / 2 - 0.04f, 0).Row(3, {0.68f, 0, 0}),
        RoundedBox(isUpgraded ? kPurple : kWood, {1.6f, 0.08f, 0.34f}, 0.025f)
            .Row(3, {0, 0, 0.38f})
            .At(0, kRackHeight - 0.04f, 0),
        Box(frame, {0.1f, 1, 0.08f}).At(0.68f, 0.5f, 0.58f).Pair(),
        RoundedBox(isUpgraded ? kLilac : kSand, {1.6f, 0.26f, 0.06f}, 0.025f).At(0, 0.88f, 0.52f),
        Sun().Scale(isUpgraded ? 1.05f : 0.75f).Turn(kSignLean, 0, 0).At(0, 1.02f, 0.48f),
    };
}

OilRackModel AddOilRackModel(Object& parent) {
    // Follows the model: the front slat ends at 0.38 + 0.17 = 0.55 and the posts at 0.58 + 0.04 =
    // 0.62.
    OilRackModel rack{.obstacle = Footprint(-0.8f, 0.8f, -0.55f, 0.62f),
                      .rack = AddModel(parent, "Rack", MeshOf(OilRack, false))};
    // The back row comes first. Places 0.5 apart leave 0.2 between bottles 0.3 wide.
    for (const float z : {0.22f, -0.28f}) {
        for (const float x : {-0.5f, 0.0f, 0.5f}) {
            rack.slots.push_back(AddAnchor(parent, "Slot", {x, kRackHeight, z}));
        }
    }
    return rack;
}

Model TrashBin() {
    const Model rib = Box(Darker(kGreen), {0.06f, 0.5f, 0.04f}).Turn(6, 0, 0).At(0, 0.38f, 0.35f);
    const Model lid{Puck(kMint, 0.44f, 0.1f), Arc(kForest, 0.11f, 0.03f, 180, 3).At(0, 0.09f, 0)};
    // The lid is shifted until its edge is near the origin, turned up by 78 degrees there, and
    // only then set on the back of the rim; turned before the shift, it would swing about its
    // middle. The flipped disc is its underside, which faces the front once the lid is up.
    return {
        Lathe(kGreen, {{0.31f, 0}, {0.4f, 0.72f}}, 12).Fade(kForest),
        rib.Ring(8),
        Torus(kMint, 0.39f, 0.055f, 12, 4).At(0, 0.73f, 0),
        Disc(kInk, 0.38f).At(0, 0.7f, 0),
        Ball(kWhite, 0.12f, 5).Faceted().At(0.1f, 0.72f, -0.06f),
        Model{lid, Disc(kGreen, 0.44f).Scale(1, -1, 1)}.At(0, 0, -0.42f).Turn(78, 0, 0).At(0, 0.76f, 0.42f),
    };
}

} // namespace Game::Orchidia

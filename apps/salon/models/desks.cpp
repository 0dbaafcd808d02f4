/*
 * Builds the reception, waiting chair, star desk, cashier's desk and staff corner. Small functions
 * model the pieces around their own origin, larger ones stack them, and each Add function attaches
 * the result as a static mesh and returns the anchors and the obstacle that belong to it. Those
 * points and boxes are plain numbers fitted to the meshes, so a change to a mesh's size calls for
 * a change to them too. Only the reception varies with the finish.
 */
#include "apps/salon/models/desks.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/models/care_layout.h"
#include "apps/salon/models/fittings.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

// Shared by the reception, the till's desk and the coffee cabinet. What stands on them is modelled
// from 0 and lifted by this.
constexpr float kDeskHeight = 0.7f;
constexpr float kStarDeskHeight = 0.55f;

/// A counter with rounded ends: a plinth, a body and an overhanging top.
Model Counter(Color body, Color plinth, Color top, Vec3 size) {
    // The rounding follows the depth: 0.36 for a counter 0.9 deep. Below, body and top overlap so
    // that no seam shows: at a height of 0.7 the body ends at 0.62, while the top starts at 0.61.
    const float corner = size.z * 0.4f;
    return {
        Slab(plinth, {size.x - 0.06f, 0.1f, size.z - 0.06f}, corner),
        Slab(body, size - Vec3{0.14f, 0.08f, 0.14f}, corner - 0.04f).Fade(Darker(body, 0.12f)),
        Slab(top, {size.x, 0.09f, size.z}, corner).At(0, size.y - 0.09f, 0),
    };
}

Model Monitor(Color color) {
    // The box's front is at z = -0.03, and each decal lies 0.005 further forward than what is
    // behind it, so that none of them flicker.
    const Model screen{
        RoundedBox(color, {0.52f, 0.38f, 0.06f}),
        Decal(kIce, RoundedOutline(0.43f, 0.28f, 0.03f, 1)).Fade(kSky).At(0, 0, -0.035f),
        Decal(kRose, HeartOutline(0.18f)).At(0, 0, -0.04f),
    };
    return {Cone(kSteel, 0.12f, 0.03f, 0.14f, 6), screen.Turn(kSignLean, 0, 0).At(0, 0.28f, 0)};
}

Model Bell() {
    return {Puck(kInk, 0.15f, 0.03f, 8), Dome(kGold, 0.125f, 8).At(0, 0.03f, 0),
            Cylinder(kGold, 0.025f, 0.06f, 4).At(0, 0.15f, 0)};
}

// The stem starts at 0.2, inside the vase that rises to 0.25, so no gap shows between them.
Model Orchid() {
    const Model bloom = Blossom(kRose).Turn(-35, 0, 0);
    return {
        Lathe(kTeal, {{0.07f, 0}, {0.13f, 0.1f}, {0.06f, 0.25f}}, 7),
        Tube(kForest, {{0, 0.2f, 0}, {0, 0.42f, 0.02f}, {0.05f, 0.56f, 0.02f}}, 0.02f, 4),
        bloom.At(-0.1f, 0.4f, -0.03f),
        bloom.At(0.11f, 0.44f, -0.04f),
        bloom.At(0.02f, 0.58f, 0),
    };
}

Model Armchair(Color color) {
    const Color frame = Lighter(color, 0.25f);
    // The ring puts one leg on each axis, and the turn by 45 degrees takes them to the corners.
    return {
        Cone(kWood, 0.03f, 0.05f, 0.2f, 4).At(0, 0, 0.38f).Ring(4).Turn(0, 45, 0),
        RoundedBox(Lighter(color, 0.55f), {0.68f, 0.26f, 0.66f}, 0.08f).At(0, 0.3f, -0.02f).Fade(color),
        RoundedBox(frame, {0.18f, 0.44f, 0.62f}, 0.08f).At(0.38f, 0.38f, 0).Fade(Darker(color, 0.1f)).Pair(),
        Cushion(frame, {0.84f, 0.74f, 0.2f}, 0.1f).Turn(8, 0, 0).At(0, 0.55f, 0.32f).Fade(Darker(color, 0.1f)),
    };
}

Model StarCounter() {
    const Model sign{
        Extrude(kWhite, OvalOutline(0.44f, 0.44f, 16), 0.06f),
        Decal(kPurple, OvalOutline(0.38f, 0.38f, 16)).At(0, 0, -0.035f),
        GoldStar().Turn(270, 0, 0).Scale(1.1f).At(0, 0, -0.05f),
    };
    // The counter stops 0.01 short of the desk's height. The plum inlay, from 0.53 to 0.55, makes
    // up the rest and is the surface under the slots.
    return {
        Counter(kPurple, kGold, kGold, {2, kStarDeskHeight - 0.01f, 1.4f}),
        Slab(kPlum, {1.82f, 0.02f, 1.22f}, 0.47f).At(0, kStarDeskHeight - 0.02f, 0),
        Decal(kYellow, StarOutline(0.13f, 0.065f)).Row(3, {0.34f, 0, 0}).At(0, 0.27f, -0.635f),
        Cylinder(kGold, 0.04f, 0.5f, 5).At(0, kStarDeskHeight, 0.64f),
        sign.Turn(kSignLean, 0, 0).At(0, 1.35f, 0.72f),
    };
}

Model Locker(Color color) {
    const Model door{
        Decal(Lighter(color, 0.4f), RoundedOutline(0.4f, 1.24f, 0.05f, 1)),
        Decal(Darker(color), RoundedOutline(0.24f, 0.04f, 0.01f, 1)).Row(3, {0, 0.09f, 0}).At(0, 0.4f, -0.005f),
        Dome(kGold, 0.04f, 5).Turn(-90, 0, 0).At(0.12f, -0.02f, 0),
    };
    // Modelled around its middle, then raised by half of its 1.45 so that it stands on the floor.
    return Model{RoundedBox(color, {0.52f, 1.45f, 0.5f}), door.At(0, 0, -0.255f)}.At(0, 0.725f, 0);
}

Model WorkersCorner() {
    const Model cup = Cone(kWhite, 0.05f, 0.07f, 0.12f, 6);
    const Model coffeeMaker{
        RoundedBox(kRed, {0.38f, 0.46f, 0.3f}).At(0, 0.23f, 0.05f),
        Decal(kInk, RoundedOutline(0.26f, 0.22f, 0.03f, 1)).At(0, 0.15f, -0.105f),
        cup.At(0, 0, -0.16f),
        cup.At(0.38f, 0, -0.05f),
    };
    const Model cooler{
        RoundedBox(kWhite, {0.42f, 0.75f, 0.42f}).At(0, 0.375f, 0).Fade(kCloud),
        Capsule(kWater, 0.19f, 0.55f).At(0, 0.7f, 0),
        Box(kBlue, {0.08f, 0.08f, 0.08f}).At(0, 0.55f, -0.23f),
    };
    // The row fits the obstacle of AddWorkersCornerModel: the lockers start at -0.78 - 0.54 - 0.26
    // = -1.58 and the cooler ends at 1.36 + 0.21 = 1.57, within 1.6 either way.
    return {
        Model{Locker(kTeal).At(-0.54f, 0, 0), Locker(kPink), Locker(kSky).At(0.54f, 0, 0)}.At(-0.78f, 0, 0),
        Model{Cabinet(Livery(Finish::Plain, kWood), {1, kDeskHeight, 0.55f}), coffeeMaker.At(-0.14f, kDeskHeight, 0)}
            .At(0.57f, 0, 0),
        cooler.At(1.36f, 0, 0),
    };
}

} // namespace

Model ReceptionDesk(Finish finish) {
    const Livery livery(finish, kPink);
    // Seven of these, 0.24 apart, reach from -0.78 to 0.78. That keeps them on the flat part of
    // the body's front, which gives way to the rounded corners at 0.81.
    const Model stripe = Decal(livery.soft, RoundedOutline(0.12f, 0.4f, 0.05f, 1));
    const Model onTop{
        Monitor(livery.main).Turn(0, -15, 0).At(-0.72f, 0, 0.05f),
        Bell().At(0.42f, 0, -0.15f),
        Orchid().At(0.85f, 0, 0.08f),
        Slab(livery.soft, {0.46f, 0.025f, 0.32f}, 0.04f).At(-0.08f, 0, 0.08f),
    };
    // Crest and posts come out empty for the plain finish by themselves. The rug does have a plain
    // form, so it has to be left out here.
    return {
        Counter(livery.main, livery.metal, livery.cabinet, {2.4f, kDeskHeight, 0.9f}),
        stripe.Row(7, {0.24f, 0, 0}).At(0, 0.34f, -0.385f),
        onTop.At(0, kDeskHeight, 0),
        Crest(livery).Scale(0.62f).Turn(12, 0, 0).At(0, 0.42f, -0.49f),
        OrnamentPost(livery).At(1.3f, 0, 0.15f).Pair(),
        finish == Finish::Plain ? Model{} : Rug(livery).Scale(1.6f, 1, 0.85f),
    };
}

ReceptionModel AddReceptionModel(Object& parent) {
    const auto addDesk = [](Object& look, Finish finish) {
        AddModel(look, "Model", MeshOf(ReceptionDesk, finish))->isStatic = true;
    };
    // One obstacle serves each finish. It goes past the counter's end at 1.2 to the posts at 1.3,
    // which the plain desk lacks.
    return {
        .looks = AddLooks(parent.AddChild("Desk"), addDesk),
        .workPoint = AddAnchor(parent, "WorkPoint", {0, 0, 0.95f}, 180),
        .customerPoint = AddAnchor(parent, "CustomerPoint", {0, 0, -1.05f}),
        .obstacle = Footprint(-1.35f, 1.35f, -0.45f, 0.45f),
    };
}

WaitingChairModel AddWaitingChairModel(Object& parent, Color color) {
    AddModel(parent, "Chair", MeshOf(Armchair, color))->isStatic = true;
    // The guest faces -z, so hips 0.72 behind a sit point at z = -0.76 land at z = -0.04, over the
    // seat. The obstacle follows the chair's outline: its arms end at 0.38 + 0.09 = 0.47.
    return {AddAnchor(parent, "SitPoint", {0, 0, kWaitingChairHips.z - 0.04f}, 180),
            Footprint(-0.47f, 0.47f, -0.35f, 0.45f)};
}

StarDeskModel AddStarDeskModel(Object& parent) {
    AddModel(parent, "Desk", MeshOf(StarCounter))->isStatic = true;
    // The customer waves goodbye with the desk behind her, to the salon and to the door.
    StarDeskModel desk{.waitingPoint = AddAnchor(parent, "WaitingPoint", {0, 0, -1.2f}, 180),
                       .obstacle = Footprint(-1, 1, -0.7f, 0.7f)};
    // This nesting fixes the index of each slot: the front row comes first, and x rises within a
    // row.
    for (const float z : {-0.28f, 0.26f}) {
        for (const float x : {-0.56f, 0.0f, 0.56f}) {
            desk.slots.push_back(AddAnchor(parent, "Slot", {x, kStarDeskHeight + 0.08f, z}));
        }
    }
    return desk;
}

Model CashierDesk() {
    // The six keys are laid out flat and then tilted by the same 14 degrees as the casing below
    // them, so that they lie along its slope.
    const Model till{
        RoundedBox(kSlate, {0.56f, 0.12f, 0.46f}).At(0, 0.06f, 0),
        RoundedBox(kCoral, {0.5f, 0.2f, 0.38f}).Turn(-14, 0, 0).At(0, 0.18f, 0),
        Box(kWhite, {0.09f, 0.04f, 0.08f})
            .Row(3, {0.13f, 0, 0})
            .Row(2, {0, 0, 0.12f})
            .Turn(-14, 0, 0)
            .At(0, 0.28f, -0.06f),
        Model{Box(kInk, {0.36f, 0.18f, 0.07f}), Box(kLime, {0.28f, 0.1f, 0.08f})}
            .Turn(kSignLean, 0, 0)
            .At(0, 0.4f, 0.15f),
    };
    const Model onTop{till.At(-0.26f, 0, 0),
                      Bill().Scale(0.75f).Turn(0, 70, 0).Row(2, {0.02f, 0.06f, 0}).At(0.35f, 0.03f, 0)};
    return {Counter(kTeal, kSteel, kCream, {1.4f, kDeskHeight, 0.7f}), Coin().At(0, 0.34f, -0.29f),
            onTop.At(0, kDeskHeight, 0)};
}

StaffPlaceModel AddCashierDeskModel(Object& parent) {
    AddModel(parent, "Desk", MeshOf(CashierDesk))->isStatic = true;
    // The cashier looks across the desk to -z, 0.5 behind its back edge at 0.35.
    return {AddAnchor(parent, "StandPoint", {0, 0, 0.85f}, 180), Footprint(-0.7f, 0.7f, -0.35f, 0.35f)};
}

StaffPlaceModel AddWorkersCornerModel(Object& parent) {
    AddModel(parent, "Corner", MeshOf(WorkersCorner))->isStatic = true;
    // Unlike the cashier, workers stand in front, with their backs to the furniture.
    return {AddAnchor(parent, "StandPoint", {0, 0, -0.9f}, 180), Footprint(-1.6f, 1.6f, -0.3f, 0.3f)};
}

} // namespace Game::Orchidia

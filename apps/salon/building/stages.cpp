/*
 * Dresses one stage, either open with its wing's own decor or closed as a building site. Places
 * are in the stage's space, with x = 0 on its middle line, the way in at z = 0 and the back wall
 * at kBackWall. Both versions lay a floor over the same rectangle and share AddBackWall, so a
 * stage should hold one of them at a time. Pieces in the nooks block the way, while things on the
 * wall are only to be seen.
 */
#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/building/building.h"
#include "apps/salon/building/decor.h"
#include "apps/salon/building/floors.h"
#include "apps/salon/building/scenery.h"
#include "apps/salon/building/walls.h"
#include "apps/salon/models/fittings.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;
using namespace Plan;

/// The aisle between the two columns of machines.
constexpr float kAisle = (kColumns[0] + kColumns[1]) / 2;
/// Decor stands this far out, in line with the backs of the machines.
constexpr float kNook = 3.75f;
constexpr float kNookDepth = 1;

// Whatever is neither hair nor nails counts as the spa, here and in AccentOf, so a new wing needs
// a branch in both.
const char* NameOf(Wing wing) {
    return wing == Wing::Hair ? "Hair Studio" : wing == Wing::Nails ? "Nail Bar" : "Sun & Spa";
}

// Wall decor sits 0.06 in front of the wall's plane, towards the viewer.
Vec3 OnWall(float x, float height) {
    return {x, height, kBackWall - 0.06f};
}

void AddBackWall(Scenery& scenery, const Wallpaper& colors, Wing wing) {
    // Stand is enough, because BuildHouse puts one obstacle along the back of all the stages.
    scenery.Stand(TallWall(colors, kStageWidth), {0, 0, kBackWall});
    // The lettering repeats the board's position and its lean of 12 degrees; change them together,
    // or the letters sink into the board or float off it.
    const Vec3 sign{kAisle, kTallWallHeight - 0.25f, kBackWall - 0.35f};
    scenery.Stand(SignBoard(AccentOf(wing), {3.7f, 1}).Turn(12, 0, 0), sign);
    scenery.Write(NameOf(wing), kWhite, 0.58f, sign + Vec3{0, 0.03f, -0.11f}, 12);
}

/// The stage's name on a mat at its way in, clear of the signs over the reception.
void AddDoormat(Scenery& scenery, Wing wing) {
    // The mat is 0.85 deep and centred on 0.05, so it covers the threshold from z = -0.375 to
    // 0.475. The lettering lies at y = 0, which is 0.014 above the mat's middle on layer 2.
    const Vec3 place{wing == Wing::Hair ? 2.7f : 0, 0, 0.05f};
    scenery.Lay(Carpet(Lighter(AccentOf(wing), 0.25f), kWhite, {2.5f, 0.85f}, 0.4f), place);
    scenery.Write(NameOf(wing), kWhite, 0.36f, place, 90);
}

/// One piece on either side of each of the first rows.
void FillNooks(Scenery& scenery, const std::vector<Model>& pieces) {
    // Pieces go left, then right, row by row: piece 3 stands on the right of row 1. There must be
    // a row for every two pieces, as the index into kRows is not checked.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        scenery.Furnish(pieces[i], {i % 2 ? kNook : -kNook, 0, kRows[i / 2] + kNookDepth});
    }
}

Model Trolley(Color color, Color first, Color second) {
    // The products start at 0.55, the height of the cabinet, and so stand on its top.
    return {Cabinet(Livery(Finish::Plain, color), {0.75f, 0.55f, 0.5f}), Products(first, second, 2).At(0, 0.55f, 0)};
}

void BuildHairStudio(Scenery& scenery) {
    scenery.Lay(Checker(Color::Hex(0xF0FAFF), Color::Hex(0xC9E8FF), kStageFloor, 1));
    AddBackWall(scenery, {.paper = Color::Hex(0xFFE0CC), .stripe = kCream, .panel = kSky}, Wing::Hair);
    scenery.Stand(VanityMirror(kGold), OnWall(kAisle, 2.05f));
    for (const float side : {-1.0f, 1.0f}) {
        scenery.Stand(ArchedWindow(kCoral).Scale(0.9f), OnWall(side * 3.35f, 2.45f));
    }
    scenery.Furnish(DisplayStand(kCoral).Scale(0.9f), {kAisle, 0, kBackWall - 0.45f});
    // Six pieces fill both sides of rows 0 to 2, in the order left, right.
    FillNooks(scenery, {Topiary(kCoral), Trolley(kCoral, kTeal, kYellow), TowelBench(kSky), Topiary(kCoral),
                        Trolley(kCoral, kPurple, kRose), Topiary(kCoral)});
}

void BuildNailBar(Scenery& scenery) {
    scenery.Lay(Diamonds(Color::Hex(0xE3CFFF), Color::Hex(0xF4EBFF), kStageFloor, 1.3f));
    AddBackWall(scenery, {.paper = kBlush, .stripe = Lighter(kBlush, 0.5f), .panel = kPurple}, Wing::Nails);
    scenery.Stand(WallShelf(kRose, kPurple), OnWall(kAisle, 1.5f));
    scenery.Stand(WallShelf(kTeal, kCoral), OnWall(kAisle, 2.2f));
    scenery.Stand(Painting(kLilac, Decal(kRose, HeartOutline(0.5f))), OnWall(-3.5f, 2.3f));
    scenery.Stand(VanityMirror(kRose), OnWall(3.55f, 2.3f));
    for (const float side : {-1.0f, 1.0f}) {
        scenery.Stand(Bunting(kYellow, kRose, 2.2f), OnWall(side * 3.1f, 3.5f));
    }
    // The pair is one model, so a single obstacle covers both pouffes.
    scenery.Furnish(Model{Pouffe(kRose).At(0.35f, 0, 0), Pouffe(kPurple).At(-0.35f, 0, 0)},
                    {kAisle, 0, kBackWall - 0.5f});
    FillNooks(scenery, {NailPolish(kPurple, kGold).Scale(1.4f), Trolley(kPink, kRose, kPurple), FloorLamp(kPink),
                        NailPolish(kTeal, kWhite).Scale(1.4f), Topiary(kPurple), FloorLamp(kPink)});
}

void BuildSpa(Scenery& scenery) {
    scenery.Lay(Planks(Color::Hex(0xFAE0B8), Color::Hex(0xEBC38F), kStageFloor, {2.25f, 0.5f}));
    AddBackWall(scenery, {.paper = kMint, .stripe = Lighter(kMint, 0.4f), .panel = kWood}, Wing::Spa);
    scenery.Stand(ArchedWindow(kWhite).Scale(0.9f), OnWall(-3.2f, 2.45f));
    scenery.Stand(Painting(kIce, Sun().Scale(0.7f)), OnWall(3.3f, 2.5f));
    scenery.Stand(WallShelf(kOrange, kTeal), OnWall(kAisle, 2));
    // Four pieces stop after row 1, because the pond's carpet takes the left nook of row 2: it
    // spans x from -4.3 to -0.4, and the nook is at -3.75.
    FillNooks(scenery, {Bamboo().Scale(0.85f), TowelBench(kTeal), Lantern(), Bamboo().Scale(0.85f)});

    const Vec3 pond{-2.35f, 0, kRows[2] + 0.1f};
    scenery.Lay(Carpet(kLime, kCream, {3.9f, 2.7f}, 0.8f), pond);
    // Of the pond group only the pond adds an obstacle; the palm and the lantern are placed with
    // Stand.
    scenery.Furnish(Pond(), pond);
    scenery.Stand(PalmTree().Scale(0.95f), pond + Vec3{-1.3f, 0, 0.75f});
    scenery.Stand(Lantern(), pond + Vec3{1.35f, 0, 0.85f});
}

} // namespace

Color AccentOf(Wing wing) {
    return wing == Wing::Hair ? kCoral : wing == Wing::Nails ? kPurple : kTeal;
}

void BuildOpenStage(Object& parent, Wing wing) {
    Scenery scenery(parent);
    AddDoormat(scenery, wing);
    // There is no default, so that a compiler with switch warnings on can point out a wing without
    // a case.
    switch (wing) {
        case Wing::Hair: return BuildHairStudio(scenery);
        case Wing::Nails: return BuildNailBar(scenery);
        case Wing::Spa: return BuildSpa(scenery);
    }
}

// Nothing in here is placed with Furnish, so the barriers and the clutter add no obstacles of
// their own.
void BuildClosedStage(Object& parent, Wing wing) {
    const Color paint = Lighter(AccentOf(wing));
    Scenery scenery(parent);
    scenery.Lay(Checker(Color::Hex(0xD9D5E6), Color::Hex(0xD1CDE0), kStageFloor, 2.2f));
    AddBackWall(scenery, {.paper = kCloud, .stripe = Lighter(kCloud), .panel = kSteel}, wing);

    scenery.Stand(Barrier(kGateWidth - 0.2f));
    // The side that faces the middle stage: the right edge for a stage left of the centre,
    // otherwise the left edge.
    const float towardsHair = OriginOf(wing).x < 0 ? 1.0f : -1.0f;
    for (const float row : kRows) {
        // Each barrier fills the gap in front of a planter. BuildSide's planters start at row -
        // 0.8, and a barrier of 2.4 runs from row - 3.35 to row - 0.95, which leaves 0.15 between
        // them. The first gap is shorter, since it begins at the way in.
        const float length = row == kRows[0] ? 1.7f : 2.4f;
        scenery.Stand(Barrier(length), {towardsHair * kStageWidth / 2, 0, row - 0.95f - length / 2}, 90);
    }

    const Vec3 board{0, 1.25f, 3.1f};
    // The posts are 1.3 long and hang from the board's centre at 1.25, so their feet end 0.05
    // below y = 0.
    scenery.Stand(Model{SignBoard(AccentOf(wing), {3.3f, 1.45f}).Turn(25, 0, 0),
                        Box(kWalnut, {0.12f, 1.3f, 0.12f}).At(1.1f, -0.65f, 0.15f).Pair()},
                  board);
    scenery.Write(fmt::format("{}\n<color=#FFEFA8>opening soon</color>", NameOf(wing)), kWhite, 0.43f,
                  board + Vec3{0, 0.06f, -0.1f}, 25);

    // Tins hold a lighter tone of the wing's accent. The clutter is placed by hand, and since
    // Stand makes no obstacle, its odd angles cost no walking space.
    scenery.Stand(PaintTins(paint), {2.9f, 0, 1.9f});
    scenery.Stand(TrafficCone(), {-2.5f, 0, 1.3f});
    scenery.Stand(Model{Crate(0.9f), Crate(0.6f).Turn(0, 25, 0).At(0, 0.9f, 0), Crate(0.7f).At(0.9f, 0, -0.2f)},
                  {-3.2f, 0, 3.9f});
    scenery.Stand(DustSheet(), {2.6f, 0, 5.2f}, -15);
    scenery.Stand(DustSheet(), {-2.4f, 0, 8.8f}, 20);
    scenery.Stand(Ladder(), {0.2f, 0, 7.6f}, 35);
    scenery.Stand(TrafficCone(), {3, 0, 9.2f});
    scenery.Stand(DustSheet(), {2.3f, 0, 12.2f}, 10);
    scenery.Stand(PaintTins(paint), {-0.8f, 0, 11.6f}, 40);
    scenery.Stand(Ladder(), {-2.8f, 0, 13.2f}, -20);
}

} // namespace Game::Orchidia

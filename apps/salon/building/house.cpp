/*
 * Puts up the fixed shell around the lobby and the stages: floors, low walls, gates, planters and
 * lobby furniture. BuildHouse first adds the colliders that belong to no single model, then passes
 * one Scenery through the helpers, which share the plan's constants. The plan is taken to be
 * symmetric about x = 0, so one function builds both halves.
 */
#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/building/building.h"
#include "apps/salon/building/decor.h"
#include "apps/salon/building/floors.h"
#include "apps/salon/building/scenery.h"
#include "apps/salon/building/walls.h"
#include "engine/physics/collider.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;
using namespace Plan;

constexpr Color kWallColor = kPink;
constexpr float kPlanterLength = 2.3f;

// `left` must be the smaller x, as the difference is the wall's length.
void WallAlongX(Scenery& scenery, float left, float right, float z) {
    scenery.Furnish(LowWall(kWallColor, right - left), {(left + right) / 2, 0, z});
}

// The wall is a hundredth lower than those along x, so that their tops do not share a plane where
// they meet.
void WallAlongZ(Scenery& scenery, float x, float front, float back) {
    scenery.Furnish(LowWall(kWallColor, back - front).Scale(1, 0.99f, 1), {x, 0, (front + back) / 2}, 90);
}

void BuildFront(Scenery& scenery) {
    const float half = kDoorWidth / 2;
    const float z = kLobby.min.y;
    // Three pieces leave two gaps of kDoorWidth. The entrance has to lie left of the exit, or the
    // middle piece gets a negative length.
    WallAlongX(scenery, kLobby.min.x, kEntrance.x - half, z);
    WallAlongX(scenery, kEntrance.x + half, kExit.x - half, z);
    WallAlongX(scenery, kExit.x + half, kLobby.max.x, z);
    for (const Vec3 door : {kEntrance, kExit}) {
        scenery.Furnish(GatePost(kRose), door + Vec3{half + 0.15f, 0, 0});
        scenery.Furnish(GatePost(kRose), door - Vec3{half + 0.15f, 0, 0});
    }
    // The board and its lettering take the same lean of 35 degrees; the letters sit a little up
    // and towards -z to clear the board's face.
    const Vec3 sign = (kEntrance + kExit) / 2.0f + Vec3{0, 0.55f, -0.62f};
    scenery.Stand(SignBoard(kPurple, {2.25f, 0.85f}).Turn(35, 0, 0), sign);
    scenery.Write("Orchidia", kWhite, 0.46f, sign + Vec3{0, 0.07f, -0.08f}, 35);
}

/// The walls of the left or the right half, by the sign of `side`.
void BuildSide(Scenery& scenery, float side) {
    // Mirroring swaps the ends: 2 to 5 on the left half becomes -2 to -5, and min and max put -5
    // first again for WallAlongX.
    const auto along = [&](float inner, float outer, float z) {
        WallAlongX(scenery, glm::min(side * inner, side * outer), glm::max(side * inner, side * outer), z);
    };
    const float divide = kStageWidth / 2;
    const float gate = kGateWidth / 2 + 0.15f;
    WallAlongZ(scenery, side * kLobby.max.x, kLobby.min.y, 0);
    WallAlongZ(scenery, side * kStages.max.x, 0, kBackWall);
    // The wall starts at the edge of the middle stage, whose front gets no wall, and breaks off
    // around the side stage's centre at kStageWidth to leave the gate.
    along(divide, kStageWidth - gate, 0);
    along(kStageWidth + gate, kStages.max.x, 0);
    for (const float x : {divide, kStageWidth - gate, kStageWidth + gate, kStages.max.x}) {
        scenery.Furnish(GatePost(kRose), {side * x, 0, 0});
    }
    scenery.Furnish(GatePost(kRose), {side * kLobby.max.x, 0, kLobby.min.y});
    for (const float row : kRows) {
        scenery.Furnish(Planter(kWhite, side < 0 ? kRose : kYellow, kPlanterLength), {side * divide, 0, row + 0.35f},
                        90);
    }
    for (const float x : {divide, kStages.max.x}) {
        // The pillar reaches from 0.05 below y = 0 to 0.25 above the tall wall, and covers the
        // wall's joint at the stage's edge.
        scenery.Stand(RoundedBox(kWhite, {0.5f, kTallWallHeight + 0.3f, 0.7f}, 0.06f),
                      {side * x, kTallWallHeight / 2 + 0.1f, kBackWall + 0.1f});
    }
}

void BuildLobbyFloor(Scenery& scenery) {
    scenery.Lay(Diamonds(Color::Hex(0xFFF4E6), Color::Hex(0xFFE6D6), kLobby, 1.45f));
    const float runner = 6.6f;
    scenery.Lay(Carpet(Color::Hex(0xFF8FB0), kGold, {1.5f, runner}, 0.2f), {kEntrance.x, 0, kKerb + 0.5f + runner / 2});
    scenery.Lay(Doily(kLilac, kWhite, 1.75f), kStarDesk + Vec3{0, 0, -0.25f});
    scenery.Lay(Carpet(kMint, kWhite, {1.5f, 1.7f}, 0.2f), kExit + Vec3{0, 0, -0.3f});
    // A bare decal has no layer of its own, so its height is given here: layer 3, just over the
    // mat's middle on layer 2.
    scenery.Lay(Decal(kWhite, HeartOutline(0.7f)).Laid(), kExit + Vec3{0, LayerHeight(3), -0.3f});
}

void BuildWaitingRoom(Scenery& scenery) {
    scenery.Lay(Carpet(Color::Hex(0xC9F0E4), kWhite, {5.4f, 5.3f}, 0.7f), {-7.45f, 0, -5.1f});
    scenery.Furnish(FloorLamp(kYellow), {-9.85f, 0, -4.2f});
    scenery.Furnish(CoffeeTable(kWood), {-9.25f, 0, -6});
    scenery.Furnish(Aquarium(), {-6.1f, 0, -0.52f});
    scenery.Furnish(PottedPlant(kCoral), {-9.9f, 0, -7.85f});
    scenery.Furnish(Cat(), {-3.9f, 0, -7.7f});
}

void BuildStaffRoom(Scenery& scenery) {
    scenery.Lay(Carpet(Color::Hex(0xFFEBAD), kWhite, {4.6f, 4.2f}, 0.7f), {kWorkersCorner.x, 0, -4.45f});
    scenery.Furnish(DisplayStand(kPurple), {6.1f, 0, -0.58f});
    // As one model the table and stools share one obstacle, which also closes the gaps between
    // them.
    scenery.Furnish(Model{CoffeeTable(kWhite), Pouffe(kTeal).At(0.9f, 0, 0), Pouffe(kCoral).At(-0.9f, 0, 0)},
                    {7.6f, 0, -7.75f});
    scenery.Furnish(PottedPlant(kSky), {9.9f, 0, -7.85f});
    scenery.Furnish(Topiary(kWhite), {5, 0, -8});
}

} // namespace

void BuildHouse(Object& parent) {
    // The ground to walk on is a slab with its top at y = 0; the floor models lie just beneath
    // that and have no colliders.
    AddObstacle(parent, {{kStages.min.x, -1, kOutOfSight - 1}, {kStages.max.x, 0, kBackWall}});
    // The stages place their back walls with Stand, which adds no obstacle, so this strip blocks
    // the whole width.
    AddObstacle(parent, ObstacleOn({{kStages.min.x, kBackWall - 0.1f}, {kStages.max.x, kBackWall + 1}}));
    // The barrier has an object of its own because its layer differs from the parent's. Its inner
    // face is flush with the lobby's front edge and it spans both doors.
    Object& doors = parent.AddChild("Doors");
    doors.layer = Layer::kPlayerBarrier;
    doors.AddComponent<BoxCollider>(Vec3{kLobby.Size().x, 4, 1}, Vec3{0, 2, kLobby.min.y - 0.5f});

    Scenery scenery(parent);
    BuildLobbyFloor(scenery);
    BuildFront(scenery);
    BuildSide(scenery, -1);
    BuildSide(scenery, 1);
    BuildWaitingRoom(scenery);
    BuildStaffRoom(scenery);
}

} // namespace Game::Orchidia

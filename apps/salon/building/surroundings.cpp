/*
 * Builds what can be seen around the house: lawns, street, delivery bay, gardens and neighbouring
 * shops. It uses the same plan constants as the house, so its parent must share the house's space.
 * Ground pieces meet edge to edge on layer 0, markings go on layer 1, and the rest stands on top.
 * Nothing here adds an obstacle. The planting varies by a counter and not by chance, so it comes
 * out the same each time.
 */
#include <array>

#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "apps/salon/building/building.h"
#include "apps/salon/building/decor.h"
#include "apps/salon/building/floors.h"
#include "apps/salon/building/scenery.h"
#include "apps/salon/building/town.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;
using namespace Plan;

/// Further than the widest window sees.
constexpr float kHorizon = 70;
constexpr Color kGrass = Color::Hex(0xA9E084);
constexpr Color kAsphalt = Color::Hex(0x9097BA);
constexpr Color kPaving = Color::Hex(0xE9E4F2);
constexpr std::array kCrowns{kGreen, kPink, kLime, kGreen, kBlush};
constexpr std::array kPetals{kWhite, kRose, kYellow, kLilac};

/// The lawns go round the house and the lane, so that no pixel is painted twice.
void BuildLawns(Scenery& scenery) {
    const float front = kLobby.min.y;
    // Neighbouring rectangles take their shared edges from the same constants. Two narrow pieces
    // fill the corners beside the lobby, which is narrower than the stages; the strip of the lane
    // is left out.
    for (const Rect& lawn : {
             Rect{{-kHorizon, front}, {kStages.min.x, kHorizon}},
             Rect{{kStages.min.x, front}, {kLobby.min.x, 0}},
             Rect{{kLobby.max.x, front}, {kStages.max.x, 0}},
             Rect{{kStages.min.x, kBackWall}, {kStages.max.x, kHorizon}},
             Rect{{kStages.max.x, front}, {kLane.min.x, kHorizon}},
             Rect{{kLane.max.x, front}, {kHorizon, kHorizon}},
         }) {
        scenery.Lay(Patch(kGrass, lawn));
    }
}

void BuildStreet(Scenery& scenery) {
    scenery.Lay(Patch(kAsphalt, {{-kHorizon, -kHorizon}, {kHorizon, kKerb}}));
    scenery.Lay(Patch(kAsphalt, kLane));
    // The pavement reaches from the kerb to the lobby's front line, where the lawns begin, and
    // breaks off for the lane.
    for (const Rect& pavement : {Rect{{-kHorizon, kKerb}, {kLane.min.x, kLobby.min.y}},
                                 Rect{{kLane.max.x, kKerb}, {kHorizon, kLobby.min.y}}}) {
        scenery.Lay(Checker(kPaving, Darker(kPaving, 0.05f), pavement, 1.2f));
        // The kerbstone is 0.06 high and centred on -0.01, so it rises from just under the ground
        // to y = 0.02.
        scenery.Lay(Box(kWhite, {pavement.Size().x, 0.06f, 0.22f}), {pavement.Center().x, -0.01f, kKerb});
    }
    const Vec3 crossing{(kEntrance.x + kExit.x) / 2, 0, kKerb - 2.4f};
    // Row spreads its copies evenly about the middle: five stripes 0.9 apart lie at -1.8 to 1.8
    // along z.
    scenery.Lay(Patch(kWhite, {{-3, -0.25f}, {3, 0.25f}}, 1).Row(5, {0, 0, 0.9f}), crossing);
    const Model dashes = Patch(kButter, {{-0.7f, -0.07f}, {0.7f, 0.07f}}, 1).Row(20, {2.8f, 0, 0});
    // Twenty dashes 2.8 apart reach 27.3 to either side of their middle. Moved to 31.5 they run
    // from 4.2 to 58.8, which keeps them 1.2 clear of the crossing's edge at 3. Pair mirrors them
    // before the group is moved to the crossing, so both halves keep that distance.
    scenery.Lay(dashes.At(31.5f, 0, 0).Pair(), crossing + Vec3{0, 0, -0.2f});

    // Cars are about 1.4 wide, so at 1 from the kerb they leave some 0.3 free.
    scenery.Stand(Car(kCoral), {-5.6f, 0, kKerb - 1});
    scenery.Stand(Car(kSky), {8.2f, 0, kKerb - 1});
    scenery.Stand(Car(kYellow), {-14, 0, kKerb - 1});
    scenery.Stand(Car(kMint), {22, 0, kKerb - 1});
    for (const float x : {-19.0f, -10.6f, 10.6f, 19.0f}) {
        scenery.Stand(StreetLamp(kPlum), {x, 0, kKerb + 0.4f});
    }
    const float frontage = kLobby.min.y - 0.55f;
    for (const float x : {-8.9f, -4.1f, 5.9f, 9.1f}) {
        scenery.Stand(FlowerBox(kWhite, x < 0 ? kRose : kPurple), {x, 0, frontage});
    }
    scenery.Stand(Bench(kWood), {-6.5f, 0, frontage});
    scenery.Stand(Bench(kWood), {7.5f, 0, frontage});
    scenery.Stand(Balloons(), {kEntrance.x - 1.65f, 0, frontage - 0.2f});
}

void BuildTruckBay(Scenery& scenery) {
    const Model line = Patch(kYellow, {{1.1f, -2}, {1.2f, 2}}, 1);
    const Model end = Patch(kYellow, {{-1.1f, 1.9f}, {1.1f, 2}}, 1);
    // One long and one short line, repeated after half a turn, close a frame of 2.4 by 4. The
    // short line stops at x = 1.1, where the long one begins, so the corners do not overlap.
    scenery.Lay(Model{line, end}.Ring(2), kTruckStop + Vec3{0.1f, 0, 0});
    scenery.Write("DELIVERY", kYellow, 0.4f, kTruckStop + Vec3{0.1f, 0, -1.4f}, 90);
    // The arrows are flattened to a tenth of their height and set at ground level by hand, since
    // they carry no layer.
    scenery.Lay(GroundArrow(kWhite).Scale(1.4f, 0.1f, 1.8f).Row(3, {0, 0, 6}), {kLane.Center().x, kGroundLevel, -1});
    scenery.Stand(Fence(kWhite, 22), {kLane.max.x + 0.3f, 0, 4}, 90);
}

void BuildGardens(Scenery& scenery) {
    scenery.Stand(ParasolTable(kRose), {-12.4f, 0, -6.4f});
    scenery.Stand(RoundTree(kPink), {-12.3f, 0, -2.9f});
    scenery.Stand(RoundTree(kGreen), {12.2f, 0, -3.2f});
    scenery.Stand(Bush(kGreen), {12.1f, 0, -6.9f});
    scenery.Stand(FlowerPatch(kWhite), {12.3f, 0, -5.3f});
    // Centred on half the depth and 1 shorter than it, the hedge runs from 0.5 to kBackWall - 0.5.
    scenery.Stand(Hedge(kBackWall - 1), {kStages.min.x - 0.9f, 0, kBackWall / 2}, 90);

    const Vec3 park{-18.5f, 0, 4};
    scenery.Lay(Doily(kPaving, kCream, 2.8f), park);
    scenery.Stand(Fountain(), park);
    scenery.Stand(Bench(kWood), park + Vec3{0, 0, 3.1f});

    std::size_t turn = 0;
    // The counter rises before use, so the first plant is number 1: a round pink tree at 1.17
    // times its size, turned by 50 degrees. Every fourth is a pine. Planting one more in between
    // changes the look of all that follow.
    const auto plant = [&](Vec3 at) {
        ++turn;
        const float size = 1.05f + 0.12f * static_cast<float>(turn % 3);
        const Model tree = turn % 4 == 0 ? PineTree(kForest) : RoundTree(kCrowns[turn % kCrowns.size()]);
        scenery.Stand(tree.Scale(size), at, static_cast<float>(turn) * 50);
        scenery.Stand(FlowerPatch(kPetals[turn % kPetals.size()]), at + Vec3{1.5f, 0, -1.1f});
    };
    for (int i = -11; i <= 11; ++i) {
        const float x = 3.3f * static_cast<float>(i) - 1;
        // Places within 1 of the lane stay empty and do not advance the counter.
        if (x < kLane.min.x - 1 || x > kLane.max.x + 1) {
            // Odd and even places form two staggered rows. For negative odd `i` the remainder is
            // -1, which still counts as true.
            plant({x, 0, kBackWall + (i % 2 ? 4.4f : 5.8f)});
        }
    }
    for (const Vec3 at : {Vec3{-16.5f, 0, 11}, Vec3{-21, 0, 12.5f}, Vec3{-23.5f, 0, 6}, Vec3{-27, 0, 10},
                          Vec3{-22.5f, 0, 0.5f}, Vec3{-30, 0, 3}, Vec3{19, 0, 12}, Vec3{19.3f, 0, 6.5f}, Vec3{19, 0, 1},
                          Vec3{23.5f, 0, 9.5f}, Vec3{24.5f, 0, 3}, Vec3{29, 0, 12}, Vec3{30, 0, 5}}) {
        plant(at);
    }
}

void BuildNeighbours(Scenery& scenery) {
    // Shops are 4 deep, so their walls start 0.7 behind the pavement, and the awnings reach out to
    // its edge. At 6.2 apart, shops 5 wide leave 1.2 between their walls.
    const float z = kLobby.min.y + 2.7f;
    scenery.Stand(Shop(kButter, kCoral), {-18, 0, z});
    scenery.Stand(Shop(kIce, kBlue), {-24.2f, 0, z});
    scenery.Stand(Shop(kBlush, kPurple), {20.6f, 0, z});
    scenery.Stand(Shop(kCream, kTeal), {26.8f, 0, z});
}

} // namespace

void BuildSurroundings(Object& parent) {
    Scenery scenery(parent);
    BuildLawns(scenery);
    BuildStreet(scenery);
    BuildTruckBay(scenery);
    BuildGardens(scenery);
    BuildNeighbours(scenery);
}

} // namespace Game::Orchidia

#pragma once

#include <array>

#include "apps/common/prelude.h"
#include "engine/core/geometry.h"
#include "salon/care/care_type.h"

/// Where everything stands, in metres. A `Rect` is a piece of floor: its y is the world's z.
///
///      z 14.5+-----------+-----------+-----------+
///            |   perm    :    dye    : pond, oil :  |
///            | pedicure  :   wash    : solarium  |  | the truck's
///            | manicure  :    cut    :    spa    |  | lane
///      z  0  +--+    ----+           +----    +--+  |
///               | waiting  desks stars workers|     |
///      z -8.6   +-----------  --  ------------+     |
///                          in    out                  the street
///
/// The hair stage, which is open from the start, is in the middle, so that no machine is far from the reception. A
/// stage is as wide as a portrait screen.
namespace Game::Orchidia::Plan {

/// The three stages, in the order in which they open.
enum class Wing { Hair, Nails, Spa };
inline constexpr std::array kWings{Wing::Hair, Wing::Nails, Wing::Spa};

inline constexpr float kStageWidth = 9;
inline constexpr float kBackWall = 14.5f;

/// The middle of a stage's front edge.
constexpr Vec3 OriginOf(Wing wing) {
    return {wing == Wing::Hair ? 0 : wing == Wing::Nails ? -kStageWidth : kStageWidth, 0, 0};
}

/// A stage's floor, from its origin.
inline constexpr Rect kStageFloor{{-kStageWidth / 2, 0}, {kStageWidth / 2, kBackWall}};
/// Each row of a stage holds the two machines of one care. Any closer, and they would hide the zones behind them.
inline constexpr std::array kRows{3.0f, 8.0f, 13.0f};
inline constexpr std::array kColumns{-1.9f, 2.2f};

constexpr Wing WingOf(CareType care) {
    return kWings.at(static_cast<std::size_t>(care) / kRows.size());
}

/// Where a care's first or second machine stands, from its stage's origin.
constexpr Vec3 PlaceOf(CareType care, std::size_t column) {
    return {kColumns.at(column), 0, kRows.at(static_cast<std::size_t>(care) % kRows.size())};
}

/// The way from the lobby into a side stage.
inline constexpr float kGateWidth = 2.6f;

inline constexpr Rect kStages{{-1.5f * kStageWidth, 0}, {1.5f * kStageWidth, kBackWall}};
inline constexpr Rect kLobby{{-10.6f, -8.6f}, {10.6f, 0}};

inline constexpr Vec3 kReception{-1.1f, 0, -3};
inline constexpr Vec3 kCashierDesk{-4.25f, 0, -3};
inline constexpr Vec3 kStarDesk{3.1f, 0, -3.6f};
inline constexpr Vec3 kWorkersCorner{7.3f, 0, -3};
inline constexpr std::array kWaitingChairs{Vec3{-5.7f, 0, -3.3f}, Vec3{-6.9f, 0, -3.3f}, Vec3{-8.1f, 0, -3.3f},
                                           Vec3{-5.7f, 0, -6},    Vec3{-6.9f, 0, -6},    Vec3{-8.1f, 0, -6}};
inline constexpr std::array kWorkerIdlePoints{Vec3{6, 0, -4.3f}, Vec3{7.3f, 0, -4.3f}, Vec3{8.6f, 0, -4.3f},
                                              Vec3{6, 0, -5.7f}, Vec3{7.3f, 0, -5.7f}, Vec3{8.6f, 0, -5.7f}};
inline constexpr float kQueueSpacing = 1.15f;
inline constexpr Vec3 kPlayerStart{0.6f, 0, -1.1f};
inline constexpr Vec3 kStartingMoney{0.7f, 0, -4.6f};

inline constexpr float kDoorWidth = 1.9f;
inline constexpr Vec3 kEntrance{kReception.x, 0, kLobby.min.y};
inline constexpr Vec3 kExit{kStarDesk.x, 0, kLobby.min.y};
inline constexpr float kKerb = -11;
/// Customers come and go here on the crossing, which is as near as the camera never sees.
inline constexpr float kOutOfSight = -15.2f;

inline constexpr Rect kLane{{kStages.max.x + 0.3f, kKerb}, {kStages.max.x + 3.1f, 70}};
inline constexpr Vec3 kTruckStop{kStages.max.x + 1.6f, 0, 12.2f};
inline constexpr Vec3 kOilRack{12.3f, 0, 13.2f};
inline constexpr Vec3 kTrash{8.95f, 0, 13.5f};

/// The camera follows the player only so far, to keep the salon in the picture rather than its garden.
inline constexpr Rect kCameraRange{{-9.6f, -5.4f}, {11.8f, 8.8f}};

} // namespace Game::Orchidia::Plan

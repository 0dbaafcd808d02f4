#pragma once

#include <array>

#include "apps/idle/prelude.h"

/// Where everything stands. The camera looks along +z, and every building has its front to it.
///
///     ======================= road =======================
///       cottage         stall   till         barn
///                                                compost
///       first bed               press
///       second bed     money    kettle
///       chest         fountain
namespace Game::Farm::Plan {

/// Inside the fence, in x and z.
inline constexpr Rect kYard{{-7.6f, -12.6f}, {7.6f, 9.2f}};

inline constexpr Vec3 kPlayerStart{-0.7f, 0, -0.8f};
inline constexpr Vec3 kStartingMoney{-0.7f, 0, -4};

inline constexpr Vec3 kFirstBed{-4.3f, 0, 2.4f};
inline constexpr Vec3 kSecondBed{-4.3f, 0, -3.8f};
inline constexpr Vec3 kPress{3.3f, 0, 2.4f};
inline constexpr Vec3 kKettle{3.3f, 0, -3.8f};
inline constexpr Vec3 kCottage{-5.2f, 0, 8};
inline constexpr Vec3 kBarn{5.7f, 0, 8};
inline constexpr Vec3 kFountain{-0.7f, 0, -8.4f};
inline constexpr Vec3 kStall{-0.7f, 0, 8.6f};
inline constexpr Vec3 kTill{2.3f, 0, 7.7f};
inline constexpr Vec3 kCashier{3.85f, 0, 6};
inline constexpr Vec3 kCompost{6.7f, 0, 0};
inline constexpr Vec3 kChest{-5, 0, -9.4f};
inline constexpr Vec3 kWorkersDoor{-3.2f, 0, 5.6f};
inline constexpr std::array<Vec3, 3> kOfferSpots{{{-2.6f, 0, 5.2f}, {3.2f, 0, -9.4f}, {5.6f, 0, -9.4f}}};

/// The middle of the road, and the lane in front of the stall, in z.
inline constexpr float kRoad = 11.4f;
inline constexpr float kStallLane = 9.8f;
/// Visitors come and go this far to either side, out of sight.
inline constexpr float kRoadEnd = 17;

inline constexpr float kCameraPitch = 50;

} // namespace Game::Farm::Plan

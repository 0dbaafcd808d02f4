#pragma once

#include <string_view>

#include "engine/physics/collider.h"

/// The object tags by which the shell's components know what has touched them, or find each other.
namespace Game::Tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kIdlePlayer = "IdlePlayer";
inline constexpr std::string_view kObstacle = "Obstacle";
inline constexpr std::string_view kFinish = "Finish";
/// The spline follower that leads the runner along the track.
inline constexpr std::string_view kFollower = "Follower";
/// The virtual camera behind the player.
inline constexpr std::string_view kFollowerCam = "FollowerCam";

inline bool Has(const Engine::Collider& collider, std::string_view tag) {
    return collider.GetObject().tag == tag;
}

} // namespace Game::Tags

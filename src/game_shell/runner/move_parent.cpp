/*
 * Pulls the runner's parent along behind the tagged spline follower. Start finds that follower,
 * gives it its speed and leaves it paused. Each update then plays or pauses it with the level, and
 * while it plays copies its pose here.
 */
#include "game_shell/runner/move_parent.h"

#include "framework/settings/game_settings.h"
#include "game_shell/levels/level_manager.h"
#include "game_shell/tags.h"

namespace Game {

void MoveParent::OnStart() {
    _followingObject = FindObjectWithTag(Tags::kFollower);
    _followingController = _followingObject->GetComponent<SplineFollower>();
    _followingController->speed = GameSettings::Current().followerSpeed;
    _followingController->Pause();
}

void MoveParent::OnUpdate() {
    if (!LevelManager::Instance()->IsLevelRunning()) {
        _followingController->Pause();
        return;
    }
    _followingController->Play();
    const Transform& leader = _followingObject->GetTransform();
    Transform& transform = GetTransform();
    // Position is eased but rotation is taken at once: with a share of 0.1, a gap of 2 units
    // becomes 1.8 in this frame.
    transform.SetLocalPosition(
        Lerp(transform.LocalPosition(), leader.LocalPosition(), GameSettings::Current().relativeFollowDelay));
    transform.SetRotation(leader.Rotation());
}

} // namespace Game

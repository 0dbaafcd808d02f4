/*
 * Falls back to the current level's player when no target was set, so that player must be known by
 * then.
 */
#include "game_shell/runner/top_view_follower.h"

#include "game_shell/levels/level_manager.h"
#include "game_shell/runner/player.h"

namespace Game {

void TopViewFollower::OnStart() {
    if (!target) {
        target = LevelManager::Instance()->CurrentLevel()->player->GetTransform();
    }
}

} // namespace Game

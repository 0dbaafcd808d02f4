/*
 * Takes a level from loaded to started and leaves its ending to the level manager. Each state is
 * set before its event is raised, so listeners already see the new one.
 */
#include "game_shell/levels/level.h"

#include "game_shell/levels/level_manager.h"
#include "game_shell/runner/player.h"

namespace Game {

void Level::OnStart() {
    player = GetComponentInChildren<Play::Player>();
    state = State::Loaded;
    levelEvents.onLevelLoad->Raise();
}

void Level::OnFirstTouch() {
    if (state == State::Loaded) {
        state = State::Started;
        levelEvents.onLevelStart->Raise();
    }
}

void Level::OnLevelBeforeSuccess() {
    LevelManager::Instance()->SuccessCurrentLevel();
}

void Level::OnLevelBeforeFail() {
    LevelManager::Instance()->FailCurrentLevel();
}

} // namespace Game

/*
 * Collects a line for each finished run and reports them with the current level and money. Watch
 * compares the level with the last one noted, so an end state that lasts many frames gives one
 * result.
 */
#include "tools/playtest/bots/runner_observer.h"

#include "engine/json/records.h"
#include "game_shell/levels/level_manager.h"

namespace Playtest {

using namespace Game;

void RunnerObserver::Watch() {
    const auto levels = LevelManager::Instance();
    const auto level = levels->CurrentLevel();
    if (level && level != _noted && (level->state == Level::State::Succeed || level->state == Level::State::Failed)) {
        _noted = level;
        _results.push_back(levels->CurrentLevelSceneName() +
                           (level->state == Level::State::Succeed ? " won" : " failed"));
    }
}

bool RunnerObserver::IsFinished() const {
    const auto levels = LevelManager::Instance();
    // A random level that is not yet being run does not end the playtest.
    return levels->IsLevelRandomly() && levels->IsLevelRunning();
}

void RunnerObserver::AddTo(Json& report) const {
    const auto levels = LevelManager::Instance();
    report.Set("results", ToJson(_results));
    report.Set("level", levels->DisplayLevelIndex());
    report.Set("scene", levels->CurrentLevelSceneName());
    report.Set("money", levels->Money());
}

} // namespace Playtest

/*
 * Plays levels one after another: it picks a scene for an index, swaps it in behind a wipe and
 * saves the progress. The scene is chosen at once, while the swap runs as a routine that a newer
 * load replaces. The stored scene name ties the steps together, since the choice, the unloading
 * and the scene callback all read it. The success and fail calls share one helper that changes the
 * state and raises the matching event.
 */
#include "game_shell/levels/level_manager.h"

#include "engine/storage/save_store.h"
#include "framework/extensions/list_extensions.h"
#include "framework/managers/analytics_manager.h"
#include "framework/managers/input_manager.h"
#include "framework/settings/game_settings.h"
#include "game_shell/levels/level_settings.h"
#include "game_shell/money/game_money.h"
#include "game_shell/scenes/scene_loader.h"
#include "game_shell/ui/menu_manager.h"

namespace Game {
namespace {

using enum Level::State;

/// A random scene of the pool or, when that is empty, the first level scene there is.
std::string Draw(const std::vector<std::string>& pool) {
    if (!pool.empty()) {
        return ListExtensions::RandomElement(pool);
    }
    const auto& all = LevelSettings::Current().allLevelSceneNames;
    if (all.empty()) {
        throw std::out_of_range("The level settings name no level scene");
    }
    return all.front();
}

} // namespace

void LevelManager::OnStart() {
    // The key comes first, because loading reads it for both the entry and the file path. Each
    // game type thus keeps progress of its own.
    SetDataKey(fmt::format("{}_LevelData", EnumName(LevelSettings::Current().gameType)));
    LoadData();
}

Ref<Level> LevelManager::CurrentLevel() {
    if (!_currentLevel) {
        _currentLevel = FindComponent<Level>();
    }
    return _currentLevel;
}

bool LevelManager::IsLevelRunning() {
    const auto level = CurrentLevel();
    return level && level->state == Started;
}

int LevelManager::Money() const {
    return GameMoney::Total();
}

void LevelManager::StartLevel() {
    if (!std::exchange(_isLevelStarted, true)) {
        LoadLevel(levelData.currentLevelIndex);
    }
}

void LevelManager::RestartCurrentLevel() {
    AnalyticsManager::Instance()->OnClickRestartButton();
    // Ends this manager's other routines as well, such as a wipe-out still running from the last
    // load.
    StopAllRoutines();
    LoadLevel(levelData.currentLevelIndex);
}

void LevelManager::LoadNextLevel() {
    // Adding 1.0 makes the sum a double, so the largest int does not overflow in the addition.
    levelData.currentLevelIndex = TruncateToInt(levelData.currentLevelIndex + 1.0);
    levelData.displayLevelIndex = TruncateToInt(levelData.displayLevelIndex + 1.0);
    SaveData();
    LoadLevel(levelData.currentLevelIndex);
}

void LevelManager::LoadLevel(int levelIdx) {
    // Must be set before `ChooseScene`, which reads it. With 10 sorted levels, index 9 is still a
    // sorted one and index 10 is drawn.
    levelData.isLevelRandomly = levelIdx >= std::ssize(LevelSettings::Current().sortedLevels);
    // Chosen before the running load is stopped, so if this throws, that load carries on.
    std::string sceneName = ChooseScene(levelIdx);
    InputManager::Instance()->didFirstTouch = false;
    _load.Stop();
    _load = StartRoutine(LoadLevelRoutine(std::move(sceneName), levelIdx));
}

std::string LevelManager::ChooseScene(int levelIdx) {
    const LevelSettings& settings = LevelSettings::Current();
    std::string name;
    if (!levelData.isLevelRandomly) {
        // A negative index leaves the name empty, and the last line then draws from all level
        // scenes.
        name = levelIdx >= 0 ? settings.sortedLevels[levelIdx] : "";
    } else if (const auto level = CurrentLevel(); level && level->state != Succeed) {
        // Past the sorted list, a level that was not won comes again instead of a new draw.
        name = _currentLevelSceneName;
    } else {
        auto pool = settings.randomLevels.empty() ? settings.allLevelSceneNames : settings.randomLevels;
        if (level) {
            // Keeps the scene just won from coming twice in a row. If it was the only one in the
            // pool, the pool is now empty and `Draw` falls back to the first level scene.
            std::erase(pool, _currentLevelSceneName);
        }
        name = Draw(pool);
    }
    return name.empty() ? Draw(settings.allLevelSceneNames) : name;
}

Routine LevelManager::LoadLevelRoutine(std::string levelSceneName, int levelIdx) {
    // The wipe is awaited before anything is unloaded, so the swap happens behind it.
    co_await SceneLoader::AnimateSceneTransitionRoutine(SceneTransitionType::CircleWipeIn);

    if (const auto level = CurrentLevel(); level && !_currentLevelSceneName.empty()) {
        // From here `IsLevelRunning` is false for the old level, even while its scene is still
        // unloading.
        level->state = NotLoaded;
    }
    // Also without a level: it may be the scene of a load that was cut short.
    co_await SceneLoader::UnloadSceneRoutine(_currentLevelSceneName);

    // The new level announces itself before the load returns here, and those who hear it ask for both.
    _currentLevelSceneName = levelSceneName;
    levelData.currentLevelIndex = levelIdx;
    co_await SceneLoader::LoadSceneRoutine(levelSceneName, LoadMode::Additive);

    // Not awaited, so the load can count as done while the wipe-out is still playing.
    StartRoutine(SceneLoader::AnimateSceneTransitionRoutine(SceneTransitionType::CircleWipeOut));
    if (const auto menu = MenuManager::Instance(); menu->gameUICanvasGroup->alpha == 0) {
        menu->SetGameUICanvasGroup(1, true);
    }
    // Replaces the cached reference, which `CurrentLevel` would otherwise go on returning for as
    // long as it is not empty.
    _currentLevel = FindComponent<Level>();
    SaveData();
}

bool LevelManager::Enter(Level::State state, Ref<VoidEvent> LevelEvents::* channel) {
    const auto level = CurrentLevel();
    // The state changes before the event goes out, so a listener that asks for the same state
    // again gets false and raises nothing twice. A level must be present.
    if (std::exchange(level->state, state) == state) {
        return false;
    }
    (level->levelEvents.*channel)->Raise();
    return true;
}

void LevelManager::StartCurrentLevelBeforeSuccess() {
    // Without this phase neither state nor event changes, and the level runs on until it is ended
    // directly.
    if (CurrentLevel()->hasLevelBeforeSuccess) {
        Enter(BeforeSuccess, &LevelEvents::onLevelBeforeSuccess);
    }
}

void LevelManager::StartCurrentLevelBeforeFail() {
    if (CurrentLevel()->hasLevelBeforeFail) {
        Enter(BeforeFail, &LevelEvents::onLevelBeforeFail);
    }
}

void LevelManager::SuccessCurrentLevel() {
    if (Enter(Succeed, &LevelEvents::onLevelSuccess)) {
        CurrentLevel()->levelEvents.onLevelFinished->Raise();
    }
}

void LevelManager::FailCurrentLevel() {
    if (Enter(Failed, &LevelEvents::onLevelFail)) {
        CurrentLevel()->levelEvents.onLevelFinished->Raise();
    }
}

Routine LevelManager::FinishLevelAfter(float delay, Level::State newState) {
    co_await Seconds(delay);
    // Looked up after the wait, so the state goes to whichever level is current by then.
    const auto level = CurrentLevel();
    level->state = newState;
    if (newState == Succeed) {
        level->levelEvents.onLevelSuccess->Raise();
    } else if (newState == Failed) {
        level->levelEvents.onLevelFail->Raise();
    }
}

void LevelManager::OnSceneLoaded(Ref<Scene> scene) const {
    // Other scenes pass through here too and must not become active. The match works because the
    // load routine stores the name before it loads the scene.
    if (scene->Name() == _currentLevelSceneName) {
        SceneLoader::SetSceneActive(scene);
    }
}

std::string LevelManager::FilePath() const {
    return GameSettings::Current().AppendFilePath(_dataKey);
}

void LevelManager::SaveData() {
    SaveStore::Current().Save(_dataKey, levelData, FilePath());
}

void LevelManager::LoadData() {
    levelData = SaveStore::Current().Load(_dataKey, levelData, FilePath());
}

} // namespace Game

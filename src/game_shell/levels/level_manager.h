#pragma once

#include <string>

#include "framework/managers/level_context.h"
#include "framework/save/save_data.h"
#include "framework/singleton/singleton.h"
#include "game_shell/levels/level.h"

namespace Game {

/// The player's way through the levels.
struct LevelData {
    /// Into the sorted list of levels.
    int currentLevelIndex = 0;
    int displayLevelIndex = 1;
    /// Whether the level was chosen past the end of that list.
    bool isLevelRandomly = false;

    static void Describe(auto& type) {
        type.Field("currentLevelIndex", &LevelData::currentLevelIndex);
        type.Field("displayLevelIndex", &LevelData::displayLevelIndex);
        type.Field("isLevelRandomly", &LevelData::isLevelRandomly);
    }
};

/// Chooses the level to play, loads it behind the screen wipe, ends it, and saves how far the player has come.
class LevelManager final : public Singleton<LevelManager>, public ISaveData, public ILevelContext {
public:
    LevelData levelData;

    /// Empty while no level is loaded.
    Ref<Level> CurrentLevel();
    int CurrentLevelIndex() const override { return levelData.currentLevelIndex; }
    int DisplayLevelIndex() const override { return levelData.displayLevelIndex; }
    bool IsLevelRandomly() const { return levelData.isLevelRandomly; }
    const std::string& CurrentLevelSceneName() const override { return _currentLevelSceneName; }
    void SetCurrentLevelSceneName(std::string name) { _currentLevelSceneName = std::move(name); }
    int Money() const override;
    /// From the first touch of a level until it begins to end.
    bool IsLevelRunning();
    /// From the start of a wipe-in until the new level stands.
    bool IsLoading() const { return !_load.IsDone(); }

    /// Loads the saved level, once per run.
    void StartLevel();
    /// Takes the place of any load that is under way. Throws when the settings name no level.
    void LoadLevel(int levelIdx);
    void RestartCurrentLevel();
    /// Saves the new index before the load begins.
    void LoadNextLevel();

    /// Each of these four does nothing when the level is in that state already.
    void StartCurrentLevelBeforeSuccess();
    void StartCurrentLevelBeforeFail();
    void SuccessCurrentLevel();
    void FailCurrentLevel();
    /// Sets the state after `delay` seconds and raises the success or fail event, but not the finished one.
    Routine FinishLevelAfter(float delay, Level::State newState);

    /// For the scene loader's channels. The level's scene becomes the active one.
    void OnSceneLoaded(Ref<Scene> scene) const;
    void OnSceneUnloaded(Ref<Scene> scene) const {}

    /// "Runner_LevelData", from this manager's start on.
    std::string DataKey() const override { return _dataKey; }
    void SetDataKey(std::string key) { _dataKey = std::move(key); }
    std::string FilePath() const;
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override;

    std::string ChooseScene(int levelIdx);
    Routine LoadLevelRoutine(std::string levelSceneName, int levelIdx);
    /// False when the level is in that state already.
    bool Enter(Level::State state, Ref<VoidEvent> LevelEvents::* channel);

    Ref<Level> _currentLevel;
    std::string _currentLevelSceneName;
    std::string _dataKey;
    Task _load;
    bool _isLevelStarted = false;
};

} // namespace Game

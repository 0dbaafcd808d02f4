#pragma once

#include "framework/singleton/singleton.h"

namespace VeskStudio {

/// Sets the conditions that the whole app runs under, and pauses and resumes the game.
class GameManager final : public Singleton<GameManager> {
public:
    bool IsPaused() const { return Time::Scale() == 0; }
    void PauseGame() const { Time::SetScale(0); }
    /// Goes back to `DefaultTimeScale`.
    void ResumeGame() const { Time::SetScale(_defaultTimeScale); }
    /// The time scale that was in force at this manager's start.
    float DefaultTimeScale() const { return _defaultTimeScale; }

    /// True for the first ten seconds of game time after this manager's start.
    bool HasSessionJustStarted() const;

private:
    void OnCreate() override;
    void OnStart() override;

    float _defaultTimeScale = 1;
    double _sessionStartTime = 0;
};

} // namespace VeskStudio

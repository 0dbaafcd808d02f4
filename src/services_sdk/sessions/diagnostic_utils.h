#pragma once

#include <array>
#include <span>

#include "services_sdk/models/event_payloads.h"
#include "services_sdk/sessions/utility.h"
#include "services_sdk/utilities/singleton.h"

namespace TandrilSDK {

/// Samples the frame rate and the memory, and remembers which level is played and since when.
class DiagnosticUtils final : public Singleton<DiagnosticUtils>, public IUtility {
public:
    bool isMemoryUsageEnabled = false;

    const LevelData& CurrentLevel() const { return _currentLevel; }
    /// A whole number.
    float AverageFps() const { return _averageFps; }
    int MemoryUsage() const { return _memoryUsage; }
    int MemoryUsagePercentage() const { return _memoryUsagePercentage; }
    int SystemMemorySize() const;
    /// The averages since the last `Flush`, and the level at each.
    const std::vector<double>& FPSSessionLog() const { return _fpsSessionLog; }
    const std::vector<int>& CurrentLevelLog() const { return _currentLevelLog; }

    /// Takes this frame's sample, and logs an average once a second.
    void LogData(int memoryUsage, int memoryUsagePercentage);
    /// The mean of the rates, rounded with ties to even. It becomes `AverageFps`.
    float CalculateFps(std::span<const float> buffer);
    void LogFps(double fps);
    void LogCurrentLevel();
    void SetCurrentLevel(int level, std::string levelName);
    /// Milliseconds since the current level was started.
    std::int64_t CalculateCurrentLevelTime() const;
    void Flush();

    void OnPauseChanged(bool pauseStatus) override { IsEnabledOrWarn(kLogTag); }
    void OnFocusChanged(bool hasFocus) override { IsEnabledOrWarn(kLogTag); }
    void OnLowMemoryChanged() override { IsEnabledOrWarn(kLogTag); }

private:
    static constexpr std::string_view kLogTag = "Diagnostic";
    static constexpr std::size_t kSampleCount = 60;

    LevelData _currentLevel;
    float _averageFps = 0;
    int _memoryUsage = 0;
    int _memoryUsagePercentage = 0;
    std::vector<double> _fpsSessionLog;
    std::vector<int> _currentLevelLog;
    std::array<float, kSampleCount> _fpsBuffer{};
    std::size_t _nextSample = 0;
    double _lastUpdated = 0;
};

} // namespace TandrilSDK

/*
 * Turns frame times into an average frame rate about once a second and records it beside the level
 * being played. `LogData` puts the frame's rate into a ring of samples and, when a second has
 * passed, runs `CalculateFps`, `LogFps` and `LogCurrentLevel` in that order, so that both logs
 * gain one entry together. The logs grow until `Flush`.
 */
#include "services_sdk/sessions/diagnostic_utils.h"

#include <cmath>
#include <numeric>

#include "engine/device/device.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK {
namespace {

constexpr double kSecondsBetweenAverages = 1;

} // namespace

int DiagnosticUtils::SystemMemorySize() const {
    return App::Current().Host<IDevice>().Facts().systemMemoryMb;
}

void DiagnosticUtils::LogData(int memoryUsage, int memoryUsagePercentage) {
    if (isMemoryUsageEnabled) {
        _memoryUsage = memoryUsage;
        _memoryUsagePercentage = memoryUsagePercentage;
    }
    // Real time, so that a slowed or paused game does not read as a fast or infinite frame rate.
    if (const float duration = Time::Delta(TimeBase::Real); duration > 0) {
        // A frame of 0.02 seconds is stored as 50. The index wraps after the last slot, so the
        // newest sample replaces the oldest.
        _fpsBuffer[_nextSample] = 1 / duration;
        _nextSample = (_nextSample + 1) % kSampleCount;
    }
    if (Time::Now() - _lastUpdated >= kSecondsBetweenAverages) {
        _lastUpdated = Time::Now();
        // A minute duration can make a sample infinite; such an average is kept out of the logs.
        if (const float fps = CalculateFps(_fpsBuffer); std::isfinite(fps)) {
            LogFps(fps);
            LogCurrentLevel();
        }
    }
}

float DiagnosticUtils::CalculateFps(std::span<const float> buffer) {
    if (!IsEnabledOrWarn(kLogTag)) {
        return 0;
    }
    const float sum = std::accumulate(buffer.begin(), buffer.end(), 0.0f);
    // 58.5 becomes 58 and 59.5 becomes 60. The buffer must not be empty, or the division gives no
    // number.
    return _averageFps = std::nearbyint(sum / static_cast<float>(buffer.size()));
}

void DiagnosticUtils::LogFps(double fps) {
    if (IsEnabledOrWarn(kLogTag)) {
        _fpsSessionLog.push_back(fps);
        TandrilLogger::Log(fmt::format("Average FPS: {}", _averageFps), kLogTag);
    }
}

void DiagnosticUtils::LogCurrentLevel() {
    if (IsEnabledOrWarn(kLogTag)) {
        _currentLevelLog.push_back(_currentLevel.level);
    }
}

void DiagnosticUtils::SetCurrentLevel(int level, std::string levelName) {
    if (IsEnabledOrWarn(kLogTag)) {
        _currentLevel = {level, std::move(levelName), Utils::TimestampMilliseconds()};
    }
}

std::int64_t DiagnosticUtils::CalculateCurrentLevelTime() const {
    return IsEnabledOrWarn(kLogTag) ? Utils::TimestampMilliseconds() - _currentLevel.levelTime : 0;
}

void DiagnosticUtils::Flush() {
    if (IsEnabledOrWarn(kLogTag)) {
        // The current level, its start time and the frame samples are kept, so measuring goes on
        // across a flush.
        _fpsSessionLog.clear();
        _currentLevelLog.clear();
    }
}

} // namespace TandrilSDK

/*
 * Measures time, memory and the state of the world for the report. Durations are counted by whole
 * microseconds, from which percentiles are read in ascending order. The world is boiled down to a
 * count of objects and a hash, by which two runs can be compared.
 */
#include "tools/playtest/measurements.h"

#include <cmath>
#include <ctime>
#include <fstream>

#include "engine/crypto/digest.h"
#include "engine/scene/scenes.h"

namespace Playtest {
namespace {

constexpr double kMicrosecondsPerMs = 1000;
constexpr std::size_t kHashDigits = 16;

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Copies the values as they lie in memory. They must hold no pointers or padding, or equal worlds
// could give different hashes.
void AppendBytes(std::string& bytes, const auto&... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

} // namespace

void Durations::Add(double milliseconds) {
    // Equal microseconds share one entry: 16.6667 ms is counted under 16667.
    ++_countByMicroseconds[std::llround(milliseconds * kMicrosecondsPerMs)];
    ++_count;
}

double Durations::Percentile(double share) const {
    std::int64_t seen = 0;
    for (const auto& [microseconds, count] : _countByMicroseconds) {
        seen += count;
        // Of 1, 2, 3 and 4 ms, a share of 0.5 needs two seen and gives 2 ms, while 0.99 needs 3.96
        // and gives 4 ms.
        if (static_cast<double>(seen) >= share * static_cast<double>(_count)) {
            return static_cast<double>(microseconds) / kMicrosecondsPerMs;
        }
    }
    return 0;
}

double ThreadMilliseconds() {
    return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double WallMilliseconds() {
    return MillisecondsOn(CLOCK_MONOTONIC);
}

double PeakMemoryMb() {
    // Not getrusage, whose peak includes that of the process that started this one.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) {
            // Linux states the value in kilobytes; 153600 becomes 150 MB, rounded to one decimal.
            return std::round(kilobytes / 1024 * 10) / 10;
        }
    }
    throw std::runtime_error("cannot read the peak memory from /proc/self/status");
}

WorldSummary SummariseWorld() {
    WorldSummary summary;
    std::string state;
    // Inactive objects count too. The hash depends on the order of the walk, as the states are
    // strung together.
    Engine::Scenes::Current().Walk(Engine::Inactive::Include, [&](Engine::Object& object) {
        const Engine::Transform& transform = object.GetTransform();
        ++summary.objects;
        state += object.Name();
        AppendBytes(state, transform.ChildCount(), object.IsActiveSelf(), transform.LocalPosition(),
                    transform.LocalRotation(), transform.LocalScale());
        return true;
    });
    summary.hash = Engine::ToHex(Engine::Sha256(state)).substr(0, kHashDigits);
    return summary;
}

} // namespace Playtest

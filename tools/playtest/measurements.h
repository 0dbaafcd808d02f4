#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Playtest {

/// Durations to the microsecond, in memory that does not grow with the length of a run.
class Durations {
public:
    void Add(double milliseconds);
    /// The least duration that this share (0 to 1) of them does not exceed; 0 when there are none.
    double Percentile(double share) const;

private:
    std::map<std::int64_t, std::int64_t> _countByMicroseconds;
    std::int64_t _count = 0;
};

/// The processor time that this thread has used.
double ThreadMilliseconds();
double WallMilliseconds();
/// The most memory that this process has occupied.
double PeakMemoryMb();

/// The running app's world in two numbers.
struct WorldSummary {
    int objects = 0;
    /// Of every object's name, place in the hierarchy, activity and pose.
    std::string hash;
};
WorldSummary SummariseWorld();

} // namespace Playtest

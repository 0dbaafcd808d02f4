#pragma once

#include <chrono>

namespace Host {

/// Works out how long to sleep between frames so that a frame rate is held.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the frame after one that ended at `now` should begin. Time lost to a slow frame is not made up for.
    Clock::time_point NextFrameAt(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point _frameStart{};
};

} // namespace Host

#include "host/desktop/frame_pacer.h"

#include <algorithm>

namespace Host {

FramePacer::Clock::time_point FramePacer::NextFrameAt(Clock::time_point now, int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    _frameStart = std::max(_frameStart + period, now);
    return _frameStart;
}

} // namespace Host

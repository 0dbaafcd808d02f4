#pragma once

#include "arcade_idle/prelude.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A character's place in a queue, for a game that has one.
class QueueElement final : public Component {
public:
    int QueueIndex() const { return _queueIndex; }
    void SetQueueIndex(int index) { _queueIndex = index; }

private:
    int _queueIndex = 0;
};

} // namespace VeskStudio::ArcadeIdleSystem

#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// A queue of work for the main thread. Copies share the queue and may be used from any thread, also after the one
/// who empties it is gone.
class Mailbox {
public:
    Mailbox();

    void Post(std::function<void()> work) const;
    /// Runs what has been posted so far, in order; a failure ends one piece of work. Main thread only.
    void Deliver() const;
    /// Drops what is waiting and whatever is posted from now on.
    void Close() const;

private:
    struct Queue;
    std::shared_ptr<Queue> _queue;
};

} // namespace Engine

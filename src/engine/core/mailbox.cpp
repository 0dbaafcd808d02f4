/*
 * Holds the lock only to grow or take the waiting list; the work itself runs, or is destroyed,
 * outside it.
 */
#include "engine/core/mailbox.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Engine {

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
    bool closed = false;
};

Mailbox::Mailbox() : _queue(std::make_shared<Queue>()) {}

void Mailbox::Post(std::function<void()> work) const {
    const std::lock_guard lock(_queue->mutex);
    if (!_queue->closed) {
        _queue->waiting.push_back(std::move(work));
    }
}

void Mailbox::Deliver() const {
    std::unique_lock lock(_queue->mutex);
    // Taking the whole batch leaves what a piece of work posts meanwhile for the next delivery, so
    // the loop ends.
    const auto batch = std::exchange(_queue->waiting, {});
    lock.unlock();
    for (const auto& work : batch) {
        Guarded({}, work);
    }
}

void Mailbox::Close() const {
    std::unique_lock lock(_queue->mutex);
    _queue->closed = true;
    const auto dropped = std::exchange(_queue->waiting, {});
    // Dropped work is destroyed after the unlock, because destructors of its captures may post.
    lock.unlock();
}

} // namespace Engine

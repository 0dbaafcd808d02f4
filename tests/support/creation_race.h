#pragma once

#include <atomic>
#include <chrono>
#include <thread>

namespace Testing {

/// How far the making of a one-per-app object has come, as another thread sees it.
struct CreationProgress {
    std::atomic<bool> begun = false;
    std::atomic<bool> done = false;

    /// For the object's own creation: it begins, takes long enough for another thread to ask for it, and is done.
    void TakeAWhile() {
        begun = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        done = true;
    }
};

/// Asks for `T::Instance()` on this thread and, while its creation runs, on another, as a native callback would.
/// Says whether the other thread got the same instance, and only once it was made whole.
template <class T>
bool AnotherThreadWaitsForTheMaking(const CreationProgress& progress) {
    bool sawItWhole = false;
    decltype(T::Instance()) asked;
    std::thread asker([&] {
        while (!progress.begun) {
            std::this_thread::yield();
        }
        asked = T::Instance();
        sawItWhole = progress.done;
    });
    const auto made = T::Instance();
    asker.join();
    return sawItWhole && asked == made;
}

} // namespace Testing

/*
 * Keeps calls sorted by due time and makes them one by one on a thread of its own. `After` files a
 * call; at each input phase the main thread waits until everything due by then has been made. One
 * mutex guards the queue and both flags, and one condition variable carries the news in both
 * directions. An exception from a call travels to the main thread through the mailbox.
 */
#include "engine/core/worker_timer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/app.h"
#include "engine/core/clock.h"

namespace Engine {

class WorkerTimer::Worker {
public:
    Worker(const IClock& clock, Mailbox mainThread) : _clock(clock), _mainThread(std::move(mainThread)) {}

    ~Worker() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        // Cuts the worker's nap short; the join then waits for a call that is being made, and
        // calls still queued go down with the map.
        _changed.notify_all();
        _thread.join();
    }

    void Add(double seconds, std::function<void()> call) {
        const std::lock_guard lock(_mutex);
        // Negative delays count as 0. Calls with equal due times keep the order in which they were
        // added, as a multimap inserts behind its equals.
        _calls.emplace(_clock.Seconds() + (seconds > 0 ? seconds : 0), std::move(call));
        _changed.notify_all();
    }

    void AwaitDueCalls() {
        std::unique_lock lock(_mutex);
        const double now = _clock.Seconds();
        // `now` is read once, so a call that falls due during the wait does not prolong it. With
        // `now` at 5, a call due at 5 is awaited and one due at 5.1 is not. `_calling` covers the
        // call that has already left the queue.
        const auto caughtUp = [&] { return !_calling && (_calls.empty() || _calls.begin()->first > now); };
        if (!caughtUp()) {
            // The worker naps in real time and cannot notice that a stepped clock has moved on, so
            // it is woken to look again.
            _changed.notify_all();
            _changed.wait(lock, caughtUp);
        }
    }

private:
    void Run() {
        constexpr double kLongestNap = 60;
        std::unique_lock lock(_mutex);
        while (!_stopping) {
            const double remaining = _calls.empty() ? kLongestNap : _calls.begin()->first - _clock.Seconds();
            if (remaining > 0) {
                _changed.wait_for(lock, std::chrono::duration<double>(std::min(remaining, kLongestNap)));
                continue;
            }
            // Taken out of the map before unlocking, so that other threads, or the call itself,
            // can add calls while it runs.
            const auto due = _calls.extract(_calls.begin());
            _calling = true;
            lock.unlock();
            Make(due.mapped());
            lock.lock();
            _calling = false;
            _changed.notify_all();
        }
    }

    void Make(const std::function<void()>& call) const {
        try {
            call();
        } catch (...) {
            // An exception that left the thread's function would terminate the process.
            _mainThread.Post([failure = std::current_exception()] { std::rethrow_exception(failure); });
        }
    }

    const IClock& _clock;
    Mailbox _mainThread;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::multimap<double, std::function<void()>> _calls;
    bool _calling = false;
    bool _stopping = false;
    // Declared last: the thread starts at once and uses the members above, which must be
    // initialised by then.
    std::thread _thread{&Worker::Run, this};
};

WorkerTimer::WorkerTimer(App& app) : _worker(std::make_unique<Worker>(app.Host<IClock>(), app.MainThread())) {
    app.On(Phase::Input, [this] { _worker->AwaitDueCalls(); });
}

WorkerTimer::~WorkerTimer() = default;

void WorkerTimer::After(double seconds, std::function<void()> call) {
    _worker->Add(seconds, std::move(call));
}

} // namespace Engine

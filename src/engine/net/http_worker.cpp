/*
 * Drives a libcurl multi handle from a single thread. Add queues a transfer and wakes the thread;
 * Run moves queued ones into the running set, sleeps until something happens, lets libcurl work
 * and finishes what has ended. The mutex guards both lists and the stop flag, as other threads use
 * them too.
 */
#include "engine/net/http_worker.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t kMaxRunning = 6;
constexpr int kLongestSleepMilliseconds = 60'000;

} // namespace

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    // Started last, because Run uses `_multi` at once.
    _thread = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Without this the join could wait out the whole sleep of up to a minute.
    curl_multi_wakeup(_multi);
    _thread.join();
    // The thread has ended, so no lock is needed. Handles have to leave the multi handle before it
    // is cleaned up.
    for (const auto& transfer : _running) {
        curl_multi_remove_handle(_multi, transfer->Handle());
    }
    curl_multi_cleanup(_multi);
}

void HttpWorker::Add(std::shared_ptr<HttpTransfer> transfer) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(transfer));
    curl_multi_wakeup(_multi);
}

void HttpWorker::WaitUntilIdle(float seconds) {
    std::unique_lock lock(_mutex);
    _transferFinished.wait_for(lock, std::chrono::duration<double>(seconds),
                               [this] { return _waiting.empty() && _running.empty(); });
}

void HttpWorker::Run() {
    while (StartWaitingTransfers()) {
        // A wakeup sent before the poll begins makes it return at once, so a transfer added just
        // after the queue was checked is not left waiting.
        curl_multi_poll(_multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        int running = 0;
        curl_multi_perform(_multi, &running);
        FinishEndedTransfers();
    }
}

bool HttpWorker::StartWaitingTransfers() {
    const std::lock_guard lock(_mutex);
    // A seventh transfer stays queued until one of the six has ended; Run comes back here after
    // each round.
    while (!_waiting.empty() && _running.size() < kMaxRunning) {
        _running.push_back(std::move(_waiting.front()));
        _waiting.pop_front();
        curl_multi_add_handle(_multi, _running.back()->Handle());
    }
    return !_stopping;
}

void HttpWorker::FinishEndedTransfers() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        CURL* handle = message->easy_handle;
        // Read before the handle is removed, since the message does not outlive that call.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(_multi, handle);

        // Finish and erase share one lock, so WaitUntilIdle cannot find the lists empty before the
        // last response is complete.
        const std::lock_guard lock(_mutex);
        const auto transfer = std::ranges::find(_running, handle, &HttpTransfer::Handle);
        (*transfer)->Finish(code);
        _running.erase(transfer);
        _transferFinished.notify_all();
    }
}

} // namespace Engine

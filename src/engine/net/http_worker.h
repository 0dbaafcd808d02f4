#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/net/http_transfer.h"

namespace Engine {

/// The thread on which all of an app's transfers run: a few at a time, started in the order they were added.
class HttpWorker {
public:
    HttpWorker();
    /// Abandons what is unfinished.
    ~HttpWorker();

    void Add(std::shared_ptr<HttpTransfer> transfer);
    /// Blocks until every transfer is finished or the time is up.
    void WaitUntilIdle(float seconds);

private:
    void Run();
    bool StartWaitingTransfers();
    void FinishEndedTransfers();

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::condition_variable _transferFinished;
    std::deque<std::shared_ptr<HttpTransfer>> _waiting;
    std::vector<std::shared_ptr<HttpTransfer>> _running;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Engine

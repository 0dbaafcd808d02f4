/*
 * Passes requests to a worker thread and brings their answers back to the main thread. Send
 * creates the worker on first use and lists the request as pending; Update, run in the app's
 * Messages phase, moves finished ones out of that list and calls their callbacks.
 */
#include "engine/net/http_client.h"

#include <cstdlib>

#include "engine/core/app.h"
#include "engine/net/http_worker.h"

namespace Engine {

HttpClient::HttpClient(App& app) {
    app.On(Phase::Messages, [this] { Update(); });
}

HttpClient::~HttpClient() = default;

HttpCall HttpClient::Send(HttpRequest request, Callback onDone) {
    if (!_worker) {
        _worker = std::make_unique<HttpWorker>();
    }
    const char* certificates = std::getenv("SSL_CERT_FILE");
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), certificates ? certificates : "");
    _worker->Add(transfer);
    _sentSinceLastFrame = true;
    // The returned call is a copy that shares its response slot with the pending entry, which is
    // how the caller sees the answer.
    return _pending.emplace_back(std::move(transfer), HttpCall(), std::move(onDone)).call;
}

void HttpClient::Drain(float seconds) {
    if (_worker) {
        _worker->WaitUntilIdle(seconds);
        DeliverAnswers();
    }
}

void HttpClient::Update() {
    // The exchange comes first so that the flag is cleared even when lockstep is off. A set flag
    // also implies that `_worker` exists.
    if (std::exchange(_sentSinceLastFrame, false) && lockstepSeconds > 0) {
        _worker->WaitUntilIdle(lockstepSeconds);
    }
    DeliverAnswers();
}

void HttpClient::DeliverAnswers() {
    // A callback may send again, so the answered ones leave the list first.
    std::vector<Pending> answered;
    // Unfinished requests go back in their old order.
    for (Pending& pending : std::exchange(_pending, {})) {
        (pending.transfer->IsFinished() ? answered : _pending).push_back(std::move(pending));
    }
    for (const Pending& pending : answered) {
        *pending.call._response = pending.transfer->Response();
        if (pending.onDone) {
            Guarded({}, [&] { pending.onDone(pending.call.Response()); });
        }
    }
}

} // namespace Engine

#pragma once

#include <deque>

#include "services_sdk/models/event_payloads.h"
#include "services_sdk/network/tandril_api.h"

namespace TandrilSDK {

/// The way of every request that needs no answer: through the gate, into the queue and out to the plugin.
/// What fails comes back into the failed list, is tried again ever more slowly, and outlasts the run in a file.
///
/// A request is in the queue, in the failed list, in the file or with the plugin, and never in two of them.
class EventQueue : public Entity {
public:
    /// Both must outlive the queue. `appSettings` are the ones in force, which may change.
    EventQueue(TandrilPlugin& plugin, const AppSettings& appSettings);

    /// While it is on, batches drop what is due in place of sending it.
    bool isCircuitBreakerEnabled = false;

    TandrilAPI& Api() { return _api; }
    const std::vector<Request>& FailedQueue() const { return _failedQueue; }

    /// The gate. It goes by the kind where one is given, and else by the name.
    bool CanSendEvent(std::string_view eventName, std::optional<ActivityKind> kind) const;

    void SendCustomEvent(std::string_view eventName, LevelData level = {}, std::optional<Params> parameters = {});
    void SendActivityEvent(ActivityKind kind, std::string_view eventName, LevelData level = {},
                           std::optional<Params> parameters = {});
    void ProgressionEvent(LevelStatus status, LevelData level, std::optional<Params> parameters);
    void TransactionEvent(std::string_view eventName, int level, std::string source, std::int64_t amount,
                          std::int64_t remainAmount, std::optional<Params> parameters);
    void SendDiagnosticEvent(std::string_view eventName);
    void EnqueueRequest(Request request);
    /// The same, unless the file has handed back an open request. That one goes out with the present session's id and
    /// so speaks for this run too; without a backend each run would else add its own until the list is full.
    void EnqueueOpenRequest(Request request);

    /// Sends the failed requests that are due, at once or in batches, and then everything queued.
    /// Does nothing while the queue is held, unless forced.
    void ProcessQueue(bool forceToSend, bool isRequestLogicEnabled);
    /// Stops the flow until `RebuildQueue`.
    void Hold() { _isProcessQueue = false; }
    /// Moves the queue and the failed list to the file, after what it holds.
    void SaveQueue();
    /// Moves the file's requests to the failed list, with their try counts reset, and lets the queue flow.
    void RebuildQueue();

private:
    void Enqueue(std::shared_ptr<EventPayload> payload);
    /// Removes and returns, last first, up to `most` of the last `examined` failed requests that are due.
    std::vector<Request> TakeDue(std::size_t examined, std::size_t most);
    Routine BatchPost();
    void CallApi(Request request);

    const AppSettings& _appSettings;
    std::deque<Request> _queue;
    std::vector<Request> _failedQueue;
    TandrilAPI _api;
    Task _batchPost;
    bool _isProcessQueue = false;
    bool _hasSavedOpenRequest = false;
};

} // namespace TandrilSDK

#pragma once

#include <deque>

#include "services_sdk/models/event_payloads.h"
#include "services_sdk/network/tandril_api.h"

namespace TandrilSDK {

/// The way of every request that needs no answer: through the gate, into the queue and out to the plugin.
/// What fails comes back into the failed list, is tried again ever more slowly, and outlasts the run in a file.
///
/// A request is in the queue, in the failed list or with the plugin. What the file holds stays there until it has
/// arrived or a rule drops it, so a kill loses none of it; after a kill some may arrive twice.
class EventQueue : public Entity {
public:
    /// Both must outlive the queue. `appSettings` are the ones in force, which may change.
    EventQueue(TandrilPlugin& plugin, const AppSettings& appSettings);

    /// While it is on, batches drop what is due in place of sending it.
    bool isCircuitBreakerEnabled = false;
    /// Whether the app settings in force came from a backend. The built-in ones refuse every event, so until a
    /// backend has spoken, failed events wait in place of being dropped.
    bool hasBackendSettings = false;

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
    /// Moves the queue and the failed list to the file, after what it holds, together with the retries that the plugin
    /// has not given back yet.
    void SaveQueue();
    /// Moves the file's requests to the failed list, with their try counts reset, and lets the queue flow. The file
    /// keeps them. Each goes to today's backend; a record that names no endpoint of it is dropped.
    void RebuildQueue();
    /// The plugin's report of a request that it could not send.
    void OnFailedRequest(std::string_view json);
    /// For the app's very end, once the plugin has reported every failure: what it has not given back has arrived.
    void SettleAll();

private:
    void Enqueue(std::shared_ptr<EventPayload> payload);
    /// Removes and returns, last first, up to `most` of the last `examined` failed requests that are due.
    std::vector<Request> TakeDue(std::size_t examined, std::size_t most);
    Routine BatchPost();
    /// `isRetry`: the request comes from the failed list, and the file may hold it until it has arrived.
    void CallApi(Request request, bool isRetry);
    /// Ends the wait of the retries that the plugin has not given back in time: they have arrived.
    void Settle(std::int64_t arrivedBefore);
    /// Takes a request that has arrived or was dropped out of the file.
    void Forget(const Request& request);
    void WriteSaved();
    /// Reads the file into `_saved`, addressed to today's backend.
    void LoadSaved();

    /// A retry that the plugin has, since the Unix milliseconds `handedAt`.
    struct Handed {
        Request request;
        std::string key;
        std::int64_t handedAt = 0;
    };

    const AppSettings& _appSettings;
    std::deque<Request> _queue;
    std::vector<Request> _failedQueue;
    std::vector<Handed> _handed;
    /// What the file holds, as last read or written.
    std::vector<Request> _saved;
    TandrilAPI _api;
    Task _batchPost;
    bool _isProcessQueue = false;
    bool _hasSavedOpenRequest = false;
    bool _isSavedRead = false;
};

} // namespace TandrilSDK

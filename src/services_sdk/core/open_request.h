#pragma once

#include "services_sdk/core/event_queue.h"
#include "services_sdk/core/user_ids.h"

namespace TandrilSDK {

/// Tells the backend that the app was opened, again and again until it answers or the attempts run out.
/// Each attempt that fails is left in the event queue, unless an earlier one is still waiting there from the file.
class OpenRequest {
public:
    OpenRequest(EventQueue& events, UserIds& ids) : _events(events), _ids(ids) {}

    /// The backend's response, or the built-in one until that has come.
    const OpenResponse& Result() const { return _openResponse; }
    /// Whether the backend has answered, so that `Result` is its own.
    bool HasAnswered() const { return _isOpenRequestSuccess; }
    /// Whether the attempt under way has no outcome yet.
    bool IsWaiting() const { return _isOpenRequestWaiting; }

    Routine SendAppOpenRequest();

private:
    void ReadCache();
    void OnSuccess(const Response<OpenResponse>& response);
    void OnFailure(const Request& request, const Response<OpenResponse>& response);

    EventQueue& _events;
    UserIds& _ids;
    OpenResponse _openResponse = OpenResponse::New();
    std::optional<OpenResponse> _cachedOpenResponse;
    bool _isOpenRequestWaiting = false;
    bool _isOpenRequestSuccess = false;
};

} // namespace TandrilSDK

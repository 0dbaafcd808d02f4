#include "services_sdk/core/open_request.h"

#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/models/tandril_event.h"
#include "services_sdk/models/user_payload.h"
#include "services_sdk/storage/file_utils.h"

namespace TandrilSDK {

Routine OpenRequest::SendAppOpenRequest() {
    const TandrilSettings& settings = TandrilSettings::Required();
    const auto payload = UserPayload::New();
    ReadCache();
    payload->token = _cachedOpenResponse ? _cachedOpenResponse->token : "";

    for (int attempt = 1;; ++attempt) {
        _isOpenRequestWaiting = true;
        const Request request = Request::New(RequestType::UserOpen, payload, "POST");
        co_await _events.Api().RequestWithResponse<OpenResponse>(
            request, [this](const auto& response) { OnSuccess(response); },
            [this, &request](const auto& response) { OnFailure(request, response); });
        TandrilLogger::Log("Open respond: " + Utils::ToJsonOrEmpty(_openResponse));
        if (_isOpenRequestSuccess || attempt >= settings.openMaxRetryAttempts) {
            break;
        }
        co_await Seconds(static_cast<float>(settings.openRetryDelaySeconds));
    }
    if (!_isOpenRequestSuccess) {
        TandrilLogger::Log("Failed to send open request after retries.");
    }
    _isOpenRequestWaiting = false;
}

void OpenRequest::ReadCache() {
    try {
        _cachedOpenResponse = FileUtils::ReadFromFile<OpenResponse>(FileType::OpenResponseCache);
    } catch (const JsonError& error) {
        TandrilLogger::LogError(fmt::format("The cached open response is damaged: {}", error.what()));
    }
}

void OpenRequest::OnSuccess(const Response<OpenResponse>& response) {
    if (response.ResponseCode == kHttpNoContent && _cachedOpenResponse) {
        _events.SendCustomEvent(TandrilEvent::kHashedOpenResponse);
        _openResponse = *_cachedOpenResponse;
    } else if (response.ResponseCode == kHttpOk && response.data) {
        _openResponse = *response.data;
    } else {
        return;
    }
    _isOpenRequestSuccess = true;
    if (!_openResponse.tandrilId.empty()) {
        _ids.UpdateTandrilId(_openResponse.tandrilId, true);
    }
}

void OpenRequest::OnFailure(const Request& request, const Response<OpenResponse>& response) {
    TandrilLogger::LogError("App open failed with message: " + response.Message);
    _events.EnqueueOpenRequest(request);
    _isOpenRequestWaiting = false;
}

} // namespace TandrilSDK

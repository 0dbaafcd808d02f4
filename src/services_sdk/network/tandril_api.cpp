/*
 * Sends requests to the backend by two paths and collects failed ones. Both Request, through the
 * plugin, and Send, through the engine's HTTP client, have PrepareBody refresh the request and
 * build the body, then sign exactly that text with the app secret. Failure reports come in as JSON
 * through EnqueueFailRequest, which adds them to a list that the caller owns.
 */
#include "services_sdk/network/tandril_api.h"

#include "engine/core/app.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK {
namespace {

/// Refreshes the request and returns what is to be signed and sent. `target` is how the log names its address.
std::string PrepareBody(Request& request, std::string_view target) {
    TandrilLogger::Log("Request url: " + request.url);
    // Must come before the envelope is built, which copies the session id and the payload text.
    request.Refresh();
    const TandrilData envelope{request.isOffline, request.isFail, request.sessionId, request.data};
    // A GET has no body, so its signature is made over the empty text.
    std::string body = request.method == "GET" ? "" : envelope.ToJson();
    TandrilLogger::Log(fmt::format("Request {}:{} payload: {}", request.method, target, body));
    return body;
}

} // namespace

TandrilAPI::TandrilAPI(std::string appId, std::string appSecret, TandrilPlugin& plugin,
                       std::vector<TandrilSDK::Request>& failedList)
    : _appId(std::move(appId)), _appSecret(std::move(appSecret)), _plugin(plugin), _failedList(failedList) {}

void TandrilAPI::Request(TandrilSDK::Request request) {
    // Set before PrepareBody, which copies it into the envelope. An earlier HTTP failure such as
    // 503 marks the request as failed; a status of 0, where no answer came, does not.
    request.isFail = request.statusCode > 0;
    const std::string body = PrepareBody(request, request.url);
    // The plugin gets the number of this attempt: a stored count of 0 is sent as 1. The sum is a
    // double, so the addition cannot overflow an int.
    const int tryCount = TruncateToInt(request.tryCount + 1.0);
    TandrilLogger::Try([&] {
        _plugin.NativeRequest(request.method, request.url, body, _appId, Utils::GenerateHash(body, _appSecret),
                              tryCount);
    });
}

// The token goes into Authorization as it is, with no scheme name before it. It must have been
// made from the same bodyRaw.
HttpRequest TandrilAPI::CreateRequest(const TandrilSDK::Request& request, std::string authToken,
                                      std::string bodyRaw) const {
    return {
        .method = request.method,
        .url = request.url,
        .headers = {{"Content-Type", "application/json"}, {"Authorization", std::move(authToken)}, {"App-Id", _appId}},
        .body = std::move(bodyRaw),
    };
}

bool TandrilAPI::EnqueueFailRequest(std::string_view json) {
    try {
        return EnqueueFailRequest(TandrilSDK::Request::FromJson(json));
    } catch (const JsonError& error) {
        TandrilLogger::LogError(error.what());
        return false;
    }
}

bool TandrilAPI::EnqueueFailRequest(TandrilSDK::Request request) {
    // A full list refuses the newcomer and keeps the older entries: with 249 entries one more is
    // taken, with 250 it is dropped.
    if (_failedList.size() >= kMaxFailedCount) {
        TandrilLogger::LogWarning(fmt::format("Failed queue size ${}", _failedList.size()));
        return false;
    }
    TandrilLogger::Log("Failed request added to queue $" + request.url);
    _failedList.push_back(std::move(request));
    return true;
}

// Changes the caller's request through PrepareBody, so LogOutcome later sees the refreshed one.
HttpCall TandrilAPI::Send(TandrilSDK::Request& request) const {
    const std::string body = PrepareBody(request, PathAndQuery(request.url));
    return App::Current().Get<HttpClient>().Send(CreateRequest(request, Utils::GenerateHash(body, _appSecret), body));
}

void TandrilAPI::LogOutcome(const TandrilSDK::Request& request, const HttpResponse& response) {
    TandrilLogger::Log(fmt::format("Response url {}: {}", PathAndQuery(request.url), response.body));
    if (response.result != HttpResult::Success) {
        // Every failure other than a connection error is logged as "Protocol".
        const char* kind = response.result == HttpResult::ConnectionError ? "Request" : "Protocol";
        TandrilLogger::LogError(fmt::format("{} Error: {}\nUrl: {}", kind, response.error, request.url));
    }
}

} // namespace TandrilSDK

#pragma once

#include "engine/core/routine.h"
#include "engine/net/http_client.h"
#include "services_sdk/network/request.h"
#include "services_sdk/network/response.h"
#include "services_sdk/plugin/tandril_plugin.h"

namespace TandrilSDK {

/// The backend's client. It wraps each payload in the envelope and signs it with the app secret. It never retries.
class TandrilAPI {
public:
    static constexpr std::size_t kMaxFailedCount = 250;

    template <class T>
    using Handler = std::function<void(const Response<T>&)>;

    /// The plugin and the failed list must outlive the client.
    TandrilAPI(std::string appId, std::string appSecret, TandrilPlugin& plugin,
               std::vector<TandrilSDK::Request>& failedList);

    /// Hands the request to the plugin, which sends it and reports only a failure.
    void Request(TandrilSDK::Request request);

    /// Sends through the engine's HTTP client and ends by calling one of the handlers.
    template <class T>
    Routine RequestWithResponse(TandrilSDK::Request request, Handler<T> onSuccess, Handler<T> onFail) {
        const HttpCall call = Send(request);
        co_await call;
        LogOutcome(request, call.Response());
        (call.Response().result == HttpResult::Success ? onSuccess : onFail)(Response<T>(call.Response()));
    }

    HttpRequest CreateRequest(const TandrilSDK::Request& request, std::string authToken, std::string bodyRaw) const;

    /// Adds to the failed list, unless that is full, and says whether it did. `json` is the plugin's failure report; a
    /// bad one is logged.
    bool EnqueueFailRequest(std::string_view json);
    bool EnqueueFailRequest(TandrilSDK::Request request);

private:
    HttpCall Send(TandrilSDK::Request& request) const;
    static void LogOutcome(const TandrilSDK::Request& request, const HttpResponse& response);

    std::string _appId;
    std::string _appSecret;
    TandrilPlugin& _plugin;
    std::vector<TandrilSDK::Request>& _failedList;
};

} // namespace TandrilSDK

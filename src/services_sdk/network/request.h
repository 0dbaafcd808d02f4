#pragma once

#include <memory>

#include "engine/json/converters.h"
#include "services_sdk/models/base_payload.h"
#include "services_sdk/network/tandril_api_environment.h"

namespace TandrilSDK {

/// One call to the backend. Its described fields are what the queue file and the plugin's failure reports carry.
struct Request {
    RequestType type = RequestType::Health;
    std::string method;
    std::string url;
    /// How often it has been handed to the plugin.
    int tryCount = 0;
    /// The HTTP status of its last failure; 0 when no answer came.
    int statusCode = 0;
    bool isOffline = false;
    bool isFail = false;
    /// The Unix milliseconds of its last send or failure.
    std::int64_t lastTryTs = 0;
    std::int64_t sessionId = 0;
    /// The payload's JSON.
    std::string data;

    /// These three are empty in a request that was read from JSON.
    std::string ActivityKind;
    std::string EventName;
    std::shared_ptr<BasePayload> Data;

    static Request New(RequestType type, std::shared_ptr<BasePayload> payload, std::string method);
    /// From a failure report, whose `data` is the envelope that was sent. Throws `JsonError` for anything else.
    static Request FromJson(std::string_view json);

    /// Brings the session id and the payload up to date.
    void Refresh();
    std::string ToString() const;

    static void Describe(auto& type) {
        type.Field("type", &Request::type, EnumNumberConverter());
        type.Field("method", &Request::method);
        type.Field("url", &Request::url);
        type.Field("tryCount", &Request::tryCount);
        type.Field("statusCode", &Request::statusCode);
        type.Field("isOffline", &Request::isOffline);
        type.Field("isFail", &Request::isFail);
        type.Field("lastTryTs", &Request::lastTryTs);
        type.Field("sessionId", &Request::sessionId);
        type.Field("data", &Request::data);
    }
};

/// The envelope: the body of every request but a GET.
struct TandrilData {
    bool isOffline = false;
    bool isFail = false;
    std::int64_t sessionId = 0;
    /// The payload's JSON, as a text.
    std::string data;

    /// A failure is logged and gives no text.
    std::string ToJson() const;

    static void Describe(auto& type) {
        type.Field("isOffline", &TandrilData::isOffline);
        type.Field("isFail", &TandrilData::isFail);
        type.Field("sessionId", &TandrilData::sessionId);
        type.Field("data", &TandrilData::data);
    }
};

/// The content of the queue file.
struct QueueData {
    std::vector<Request> queue;

    static void Describe(auto& type) { type.Field("queue", &QueueData::queue); }
};

} // namespace TandrilSDK

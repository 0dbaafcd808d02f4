/*
 * Creates requests and keeps them current until they are sent. New takes a payload and its JSON,
 * FromJson rebuilds a request from a failure report, and Refresh renews the session id and, where
 * the payload object is still held, its JSON. A request read from JSON has no such object and
 * keeps its stored text.
 */
#include "services_sdk/network/request.h"

#include "engine/core/type_names.h"
#include "services_sdk/models/event_payloads.h"
#include "services_sdk/sessions/session_utils.h"
#include "services_sdk/utilities/json_utils.h"
#include "services_sdk/utilities/string_extensions.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK {

// The payload must not be null, since its JSON is taken here. The initialisers run in order, so
// everything is read from the payload before the last one moves the pointer away.
Request Request::New(RequestType type, std::shared_ptr<BasePayload> payload, std::string method) {
    const auto* event = dynamic_cast<const EventPayload*>(payload.get());
    return {
        .type = type,
        .method = std::move(method),
        .url = TandrilAPIEnvironment::RequestUrl(type),
        .sessionId = SessionUtils::Instance().SessionId(),
        .data = payload->ToJson(),
        .ActivityKind = event ? event->activityKind : "",
        .EventName = event ? event->eventName : "",
        .Data = std::move(payload),
    };
}

Request Request::FromJson(std::string_view json) {
    auto request = FromJsonText<Request>(json);
    request.lastTryTs = Utils::TimestampMilliseconds();
    // Only the inner payload text is kept, because the next send wraps data in a new envelope;
    // without this step it would hold an envelope within an envelope.
    request.data = FromJsonText<TandrilData>(request.data).data;
    return request;
}

void Request::Refresh() {
    sessionId = SessionUtils::Instance().SessionId();
    if (Data) {
        // When filling or converting throws, data is not assigned and keeps its earlier text.
        TandrilLogger::Try([this] {
            if (Data->DidFilled()) {
                Data->Refresh();
            } else {
                Data->FillFields();
            }
            data = Data->ToJson();
        });
    }
}

std::string Request::ToString() const {
    using StringExtensions::BoolText;
    const BasePayload* payload = Data.get();
    return fmt::format(
        "type: {}, method: {}, url: {}, tryCount: {}, statusCode: {}, isOffline: {}, isFail: {}, "
        "lastTryTs: {}, sessionId: {}, data: {}, EventName: {}, Data: {}",
        EnumName(type), method, url, tryCount, statusCode, BoolText(isOffline), BoolText(isFail), lastTryTs, sessionId,
        data, EventName, payload ? FullTypeName(typeid(*payload)) : "");
}

std::string TandrilData::ToJson() const {
    return Utils::ToJsonOrEmpty(*this);
}

} // namespace TandrilSDK

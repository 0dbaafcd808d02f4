/*
 * Turns a finished HTTP exchange into a typed result. The constructor first takes the outcome from
 * the transport, then tries to read the body as a T, and for types derived from AckResponse lets
 * the body's own verdict replace the transport's.
 */
#pragma once

#include "engine/net/http.h"
#include "services_sdk/models/responses.h"
#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpNoContent = 204;

/// How an exchange with the backend ended, and its body as a `T`.
template <class T>
struct Response {
    /// Empty when there was no body, or it was no `T`, which is logged.
    std::optional<T> data;
    std::int64_t ResponseCode = 0;
    bool IsConnectionError = false;
    bool IsProtocolError = false;
    bool Success = false;
    std::string Message;

    explicit Response(const HttpResponse& exchange)
        : ResponseCode(exchange.status),
          IsConnectionError(exchange.result == HttpResult::ConnectionError),
          IsProtocolError(exchange.result == HttpResult::ProtocolError),
          Success(exchange.result == HttpResult::Success) {
        // A failed exchange may still carry a JSON error body, whose "message" is used; a body
        // that is no JSON counts as an empty object here.
        if (!Success) {
            Message = Utils::GetStringFromDictionary(Json::TryParse(exchange.body).value_or(Json()), "message");
        }
        if (!exchange.body.empty()) {
            TandrilLogger::Try([&] { data = FromJsonText<T>(exchange.body); });
        }
        // This must follow the parsing above. A 200 whose body says success = false ends with
        // Success false, while both error flags stay false. With no readable body the transport's
        // values stand.
        if constexpr (std::derived_from<T, AckResponse>) {
            if (data) {
                // A status of 0 in the body is filled from HTTP: 0 with a 200 becomes 200, while a
                // 422 in the body stays 422.
                data->status = data->status != 0 ? data->status : ResponseCode;
                Success = data->success;
                Message = data->message;
            }
        }
    }

    std::string ToString() const {
        return fmt::format("ResponseCode: {}, IsConnectionError: {}, IsProtocolError: {}, Success: {}, Message: {}",
                           ResponseCode, IsConnectionError, IsProtocolError, Success, Message);
    }
};

} // namespace TandrilSDK

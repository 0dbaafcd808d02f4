#pragma once

#include "engine/core/describe.h"
#include "engine/json/json.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

enum class CmpErrorCode { Unspecified = -1, IntegrationError = 1, FormUnavailable = 2, FormNotRequired = 3 };
DESCRIBE_ENUM(CmpErrorCode, Unspecified, IntegrationError, FormUnavailable, FormNotRequired)

/// Why the consent form was not completed.
struct CmpError {
    using ErrorCode = CmpErrorCode;

    ErrorCode Code = ErrorCode::Unspecified;
    std::string Message;
    /// The form provider's own code and message.
    int CmpCode = -1;
    std::string CmpMessage;

    /// From the "error" object of the native callback.
    static CmpError New(const Json& error);
    /// `code` when it is a known one, else -1.
    static int GetCode(int code);

    std::string ToString() const;
};

} // namespace TandrilSDK

#include "services_sdk/consent/cmp_error.h"

#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

CmpError CmpError::New(const Json& error) {
    return {
        .Code = static_cast<ErrorCode>(GetCode(Utils::GetIntFromDictionary(error, "code"))),
        .Message = Utils::GetStringFromDictionary(error, "message"),
        .CmpCode = Utils::GetIntFromDictionary(error, "cmpCode", -1),
        .CmpMessage = Utils::GetStringFromDictionary(error, "cmpMessage"),
    };
}

int CmpError::GetCode(int code) {
    return EnumName(static_cast<ErrorCode>(code)).empty() ? static_cast<int>(ErrorCode::Unspecified) : code;
}

std::string CmpError::ToString() const {
    return fmt::format("Code: {}, Message: {}, CmpCode: {}, CmpMessage: {}", EnumName(Code), Message, CmpCode,
                       CmpMessage);
}

} // namespace TandrilSDK

/*
 * Builds the user payload from the base fields and the core's present consent and acquisition
 * data.
 */
#include "services_sdk/models/user_payload.h"

#include "services_sdk/core/tandril_core.h"
#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

std::shared_ptr<UserPayload> UserPayload::New() {
    auto payload = std::make_shared<UserPayload>();
    payload->FillFields();
    return payload;
}

void UserPayload::FillFields() {
    BasePayload::FillFields();
    consentStatus = EnumName(TandrilCore::Instance()->consentStatus);
    ua = TandrilCore::Instance()->ua;
}

void UserPayload::Refresh() {
    BasePayload::Refresh();
    // Of this class's own fields only the consent is read again; `ua` and `token` keep their
    // values.
    consentStatus = EnumName(TandrilCore::Instance()->consentStatus);
}

std::string UserPayload::ToJson() const {
    return Utils::ToJsonOrEmpty(*this);
}

} // namespace TandrilSDK

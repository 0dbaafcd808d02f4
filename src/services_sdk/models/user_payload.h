#pragma once

#include <memory>

#include "services_sdk/models/base_payload.h"
#include "services_sdk/models/ua_data.h"

namespace TandrilSDK {

/// The payload of the open and user-update requests.
class UserPayload final : public BasePayload {
public:
    /// The cached open response's, so that the backend can answer that nothing has changed.
    std::string token;
    std::string consentStatus;
    UaData ua;

    /// A filled payload.
    static std::shared_ptr<UserPayload> New();

    void FillFields() override;
    void Refresh() override;
    std::string ToJson() const override;

    static void Describe(auto& type) {
        BasePayload::Describe(type);
        type.Field("token", &UserPayload::token);
        type.Field("consentStatus", &UserPayload::consentStatus);
        type.Field("ua", &UserPayload::ua);
    }
};

} // namespace TandrilSDK

#pragma once

#include "services_sdk/models/responses.h"

namespace TandrilSDK {

/// Chooses which of an open response's compliance texts the user is shown.
class TandrilComplianceHandler {
public:
    OpenResponse openResponse;

    explicit TandrilComplianceHandler(OpenResponse response = {}) : openResponse(std::move(response)) {}

    void ShowBlockedPopupView() const;
    /// `force` makes the terms required from now on, if there are any.
    void ShowTermsOfServicePopup(bool force);
    /// Shows the text if there is one and it is required.
    static void ShowRequiredCompliance(const std::optional<BaseComplianceData>& compliance);

    /// The backend takes no note of accepted terms.
    void SendTosAccept() const {}
};

} // namespace TandrilSDK

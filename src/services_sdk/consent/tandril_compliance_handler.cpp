#include "services_sdk/consent/tandril_compliance_handler.h"

#include "services_sdk/core/tandril_core.h"

namespace TandrilSDK {

void TandrilComplianceHandler::ShowBlockedPopupView() const {
    ShowRequiredCompliance(openResponse.compliance.blocked);
}

void TandrilComplianceHandler::ShowTermsOfServicePopup(bool force) {
    auto& terms = openResponse.compliance.tos;
    if (force && terms) {
        terms->isRequired = true;
    }
    ShowRequiredCompliance(terms);
}

void TandrilComplianceHandler::ShowRequiredCompliance(const std::optional<BaseComplianceData>& compliance) {
    if (compliance && compliance->isRequired) {
        TandrilCore::Instance()->ShowCompliancePopup(*compliance);
    }
}

} // namespace TandrilSDK

#include "services_sdk/models/ad_models.h"

#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

std::string AdConfig::ToString() const {
    const Json fields = ToJson(*this);
    std::string text;
    for (const auto& [name, value] : *fields.AsObject()) {
        text += fmt::format("{}{}: {}", text.empty() ? "" : "\n", name, Utils::InvariantCultureToString(value));
    }
    return text;
}

} // namespace TandrilSDK

#include "services_sdk/utilities/system_language.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/device/device.h"
#include "services_sdk/utilities/string_extensions.h"

namespace TandrilSDK::Utils {
namespace {

constexpr std::string_view kKnownCodes[] = {"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL",
                                            "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",
                                            "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",
                                            "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};

/// Where the backend's code is not the locale's own.
constexpr std::pair<std::string_view, std::string_view> kRenamed[] = {
    {"BE", "BY"}, {"HE", "IW"}, {"ID", "IN"}, {"NB", "NO"}, {"NN", "NO"}, {"SR", "SH"}, {"HR", "SH"}, {"BS", "SH"}};

} // namespace

std::string GetISOCodeBy(std::string_view locale) {
    std::string code = ToUpper(locale.substr(0, locale.find_first_of("_-.")));
    for (const auto& [from, to] : kRenamed) {
        if (code == from) {
            return std::string(to);
        }
    }
    // Simplified and traditional Chinese count as languages of their own, and the backend has a code for neither.
    const bool isChineseVariant = code == "ZH" && locale.size() > code.size();
    return std::ranges::count(kKnownCodes, code) > 0 && !isChineseVariant ? code : "EN";
}

std::string DeviceLanguageCode() {
    return GetISOCodeBy(App::Current().Host<IDevice>().Facts().locale);
}

} // namespace TandrilSDK::Utils

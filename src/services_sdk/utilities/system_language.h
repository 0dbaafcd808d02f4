#pragma once

#include <string>
#include <string_view>

namespace TandrilSDK::Utils {

/// The backend's two-letter code for the language of a locale such as "de_AT"; "EN" for one that it does not know.
std::string GetISOCodeBy(std::string_view locale);

/// The same for the device's own language.
std::string DeviceLanguageCode();

} // namespace TandrilSDK::Utils

#pragma once

#include <string>
#include <typeinfo>

#include "services_sdk/prelude.h"

namespace TandrilSDK {

/// "TandrilSDK::SocialAdapter"
std::string FullTypeName(const std::type_info& type);

} // namespace TandrilSDK

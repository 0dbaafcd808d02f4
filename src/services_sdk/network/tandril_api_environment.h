#pragma once

#include <string>

#include "engine/core/describe.h"

namespace TandrilSDK {

enum class RequestType { Health, UserOpen, UserUpdate, Events };
DESCRIBE_ENUM(RequestType, Health, UserOpen, UserUpdate, Events)

/// The backend's endpoints, under the settings' base URL.
namespace TandrilAPIEnvironment {

/// The base URL ends in it.
inline constexpr std::string_view kVersion = "v2";

std::string RequestUrl(RequestType type);
/// The part of the address after the base URL, such as "/events".
std::string_view EndpointPath(RequestType type);
/// For integration tools; the running app never asks there.
std::string IntegrationSdk();

} // namespace TandrilAPIEnvironment
} // namespace TandrilSDK

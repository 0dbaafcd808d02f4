/*
 * Joins the base URL from the settings with the fixed path of each endpoint.
 */
#include "services_sdk/network/tandril_api_environment.h"

#include "services_sdk/core/tandril_settings.h"

namespace TandrilSDK::TandrilAPIEnvironment {
namespace {

/// By `RequestType`.
constexpr std::array kPaths = {"/user/health", "/user/open", "/user/update", "/events"};

// Drops one trailing slash, since each path begins with its own: a base ending in "v2/" and
// "/events" give "v2/events".
std::string UrlOf(const char* path) {
    std::string url = TandrilSettings::Required().BaseUrl();
    if (url.ends_with('/')) {
        url.pop_back();
    }
    return url + path;
}

} // namespace

std::string RequestUrl(RequestType type) {
    // The enum's value is the index, so kPaths must keep the order of RequestType; a value beyond
    // it throws std::out_of_range.
    return UrlOf(kPaths.at(static_cast<std::size_t>(type)));
}

std::string_view EndpointPath(RequestType type) {
    return kPaths.at(static_cast<std::size_t>(type));
}

std::string IntegrationSdk() {
    return UrlOf("/integrations/sdks");
}

} // namespace TandrilSDK::TandrilAPIEnvironment

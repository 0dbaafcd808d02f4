/*
 * Looks up the facts of the current device and decides which addresses may be opened. `OpenUrl`
 * hands an address to the device's own `Launch` only after it has passed the check here.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

// Must be lower case, because only the address is lowered before comparing.
constexpr std::array<std::string_view, 3> kOpenedPrefixes{"http://", "https://", "mailto:"};

bool IsSafeToOpen(std::string_view url) {
    const auto startsUrl = [url](std::string_view prefix) {
        return url.size() > prefix.size() && std::ranges::equal(prefix, url.substr(0, prefix.size()), {}, {},
                                                                [](unsigned char c) { return std::tolower(c); });
    };
    // A blank or a line break could split the address into further arguments for whichever program opens it.
    const auto splits = [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; };
    return std::ranges::any_of(kOpenedPrefixes, startsUrl) && std::ranges::none_of(url, splits);
}

} // namespace

const DeviceFacts& CurrentDeviceFacts() {
    // Static, because the function returns a reference that must outlive the call.
    static const DeviceFacts kDefaults;
    const App* app = App::CurrentOrNull();
    const IDevice* device = app != nullptr ? app->FindHost<IDevice>() : nullptr;
    return device != nullptr ? device->Facts() : kDefaults;
}

bool IDevice::OpenUrl(std::string_view url) {
    if (!IsSafeToOpen(url)) {
        // The debug format escapes control characters, so a refused address cannot break the log
        // line.
        Log::Warning("Refused to open {:?}: not an http, https or mailto address", url);
        return false;
    }
    return Launch(std::string(url));
}

} // namespace Engine

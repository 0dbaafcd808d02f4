#include "host/desktop/desktop_device.h"

#include <ctime>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/crypto/digest.h"

namespace Host {
namespace {

constexpr std::size_t kUniqueIdLength = 32;
constexpr long kBytesPerMb = 1024L * 1024;

std::string FirstLineOf(const char* path, const char* fallback) {
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) && !line.empty() ? line : fallback;
}

std::string PreferredLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || locale->language == nullptr) {
        return {};
    }
    return locale->country != nullptr ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

bool IsAttachedToNetwork(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr != nullptr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) != 0 && (link.ifa_flags & IFF_LOOPBACK) == 0;
}

} // namespace

DesktopDevice::DesktopDevice(std::string_view appName) {
    utsname system{};
    uname(&system);
    const std::string processor = system.machine;
    // The machine's id is confidential, so only a keyed hash of it may leave the computer.
    const std::string machineId = FirstLineOf("/etc/machine-id", system.nodename);
    _facts = {.uniqueId = Engine::ToHex(Engine::HmacSha256(machineId, appName)).substr(0, kUniqueIdLength),
              .model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name", "PC"),
              .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
              .processorType = processor == "aarch64" ? "ARM64" : processor,
              .locale = PreferredLocale(),
              .systemMemoryMb = SDL_GetSystemRAM()};
}

Engine::Reachability DesktopDevice::NetworkReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return Engine::Reachability::NotReachable;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> links(first, freeifaddrs);
    for (const ifaddrs* link = links.get(); link != nullptr; link = link->ifa_next) {
        if (IsAttachedToNetwork(*link)) {
            return Engine::Reachability::LocalNetwork;
        }
    }
    return Engine::Reachability::NotReachable;
}

int DesktopDevice::UsedMemoryMb() const {
    long mappedPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) / kBytesPerMb);
}

int DesktopDevice::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

bool DesktopDevice::Launch(const std::string& url) {
    // SDL hands the address to the desktop's opener as one argument; no command line is ever built from it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Engine::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Host

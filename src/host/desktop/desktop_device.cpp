#include "host/desktop/desktop_device.h"

#include <algorithm>
#include <clocale>
#include <ctime>
#include <fstream>
#include <locale>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <langinfo.h>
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

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// A text of the locale's `category` in the environment (LC_ALL, then the category's own variable, then LANG); empty
/// when this computer lacks that locale, or when the text is not UTF-8 and not plain ASCII either.
std::string EnvironmentLocaleText(int categoryMask, nl_item item) {
    const locale_t locale = newlocale(categoryMask | LC_CTYPE_MASK, "", nullptr);
    if (locale == nullptr) {
        return {};
    }
    std::string text = nl_langinfo_l(item, locale);
    const bool isUtf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return isUtf8 || IsAscii(text) ? text : std::string();
}

std::locale EnvironmentCollation() {
    try {
        return {std::locale::classic(), "", std::locale::collate};
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

/// The order of texts and the signs of numbers of the locale that the environment names.
void ReadEnvironmentLocale(Engine::DeviceFacts& facts) {
    facts.collation = EnvironmentCollation();
    if (std::string separator = EnvironmentLocaleText(LC_NUMERIC_MASK, RADIXCHAR); !separator.empty()) {
        facts.decimalSeparator = std::move(separator);
    }
    // The locale names its minus sign only among its money formats.
    if (std::string minus = EnvironmentLocaleText(LC_MONETARY_MASK, NEGATIVE_SIGN); !minus.empty()) {
        facts.minusSign = std::move(minus);
    }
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
    ReadEnvironmentLocale(_facts);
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

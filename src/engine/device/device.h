#pragma once

#include <cstdint>
#include <locale>
#include <string>
#include <string_view>

namespace Engine {

/// What does not change about a device while the app runs.
struct DeviceFacts {
    /// The same on every run of this app on this device, and different for other apps.
    std::string uniqueId;
    std::string model;
    std::string operatingSystem;
    /// Contains "ARM" on an ARM processor; "n/a" when unknown.
    std::string processorType;
    /// The user's language and region, such as "en_US"; empty when unknown.
    std::string locale;
    int systemMemoryMb = 0;
    /// The order of texts in the user's locale. The classic, byte-wise one when this device lacks that locale.
    std::locale collation = std::locale::classic();
    /// How the user's locale writes a number.
    std::string decimalSeparator = ".";
    std::string minusSign = "-";
};

/// The facts of the running app's device; the defaults above when no app or no device is there.
const DeviceFacts& CurrentDeviceFacts();

enum class Reachability : std::uint8_t { NotReachable, CarrierData, LocalNetwork };

/// The phone or computer that the app runs on: `app.Host<IDevice>()`.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const DeviceFacts& Facts() const = 0;
    /// Whether a network is attached. Sends nothing, so it does not tell whether any server answers.
    virtual Reachability NetworkReachability() const = 0;
    /// The memory that this process occupies.
    virtual int UsedMemoryMb() const = 0;
    /// How far local time is ahead of UTC.
    virtual int UtcOffsetSeconds() const = 0;

    /// Shows an http, https or mailto address in the user's browser or mail program. Anything else is refused with a
    /// warning, since addresses may come from the network. Answers whether it was opened.
    bool OpenUrl(std::string_view url);

private:
    /// Opens an address that has passed the check.
    virtual bool Launch(const std::string& url) = 0;
};

} // namespace Engine

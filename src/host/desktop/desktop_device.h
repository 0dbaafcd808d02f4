#pragma once

#include "engine/device/device.h"

namespace Host {

/// A Linux computer.
class DesktopDevice final : public Engine::IDevice {
public:
    explicit DesktopDevice(std::string_view appName);

    const Engine::DeviceFacts& Facts() const override { return _facts; }
    Engine::Reachability NetworkReachability() const override;
    int UsedMemoryMb() const override;
    int UtcOffsetSeconds() const override;

private:
    bool Launch(const std::string& url) override;

    Engine::DeviceFacts _facts;
};

} // namespace Host

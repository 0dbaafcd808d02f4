/*
 * Stands in for the screen, the device, haptics and analytics with plain public fields. The screen
 * and the device answer from fields that can be changed at any time, and the next query sees the
 * change. Haptics and analytics work the other way round: each call is added to the end of a list,
 * which keeps the order of the calls.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/haptics.h"
#include "engine/device/analytics_vendor.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "host/launch/window_size.h"

namespace Host {

/// A screen of whatever size is set.
struct VirtualScreen final : Engine::IScreen {
    Engine::Vec2 size{WindowSize{}.width, WindowSize{}.height};
    // The default diagonal is about 1101 pixels, and 1101 / 200 is about 5.5 inches.
    float dpi = WindowSize::kDpi;

    Engine::Vec2 Size() const override { return size; }
    float Dpi() const override { return dpi; }
};

/// A device that answers whatever is set, the same on every machine, and notes the addresses it would have opened.
struct VirtualDevice final : Engine::IDevice {
    Engine::DeviceFacts facts{.uniqueId = "0123456789abcdef0123456789abcdef",
                              .model = "Headless",
                              .operatingSystem = "Headless 1.0",
                              .processorType = "ARM64",
                              .locale = "en_US",
                              .systemMemoryMb = 4096};
    Engine::Reachability reachability = Engine::Reachability::LocalNetwork;
    int usedMemoryMb = 128;
    // At 0, local time is the same as UTC.
    int utcOffsetSeconds = 0;
    std::vector<std::string> openedUrls;

    const Engine::DeviceFacts& Facts() const override { return facts; }
    Engine::Reachability NetworkReachability() const override { return reachability; }
    int UsedMemoryMb() const override { return usedMemoryMb; }
    int UtcOffsetSeconds() const override { return utcOffsetSeconds; }

private:
    // Reports success whatever the address, so a refused launch cannot be played out here.
    bool Launch(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

/// Notes what would have been felt.
struct RecordedHaptics final : Engine::IHaptics {
    struct Emphasis {
        float amplitude = 0;
        float frequency = 0;

        // Lets whole lists be compared. The floats must match exactly, with no tolerance.
        bool operator==(const Emphasis&) const = default;
    };

    std::vector<Engine::HapticPreset> presets;
    std::vector<Emphasis> emphases;

    void Play(Engine::HapticPreset preset) override { presets.push_back(preset); }
    void PlayEmphasis(float amplitude, float frequency) override { emphases.push_back({amplitude, frequency}); }
};

/// Notes what the vendor would have been told.
struct RecordedAnalytics final : Engine::IAnalyticsVendor {
    bool initialized = false;
    // Each kind of event has its own list, so the order between the two kinds is not kept.
    std::vector<Engine::ProgressionEvent> progressionEvents;
    std::vector<Engine::DesignEvent> designEvents;

    // Only sets the flag. Events are noted whether or not this was called first.
    void Initialize() override { initialized = true; }
    void Send(const Engine::ProgressionEvent& event) override { progressionEvents.push_back(event); }
    void Send(const Engine::DesignEvent& event) override { designEvents.push_back(event); }
};

} // namespace Host

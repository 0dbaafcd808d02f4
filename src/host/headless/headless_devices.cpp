/*
 * Hands the headless devices to the platform under the engine's interfaces, and empties what they
 * have noted.
 */
#include "host/headless/headless_devices.h"

namespace Host {

void HeadlessDevices::ProvideTo(Engine::Platform& platform) {
    platform.Provide<Engine::IScreen>(screen);
    platform.Provide<Engine::IInputSource>(input);
    platform.Provide<Engine::IDevice>(device);
    platform.Provide<Engine::IAudioOutput>(audio);
    platform.Provide<Engine::IHaptics>(haptics);
    platform.Provide<Engine::IAnalyticsVendor>(analytics);
    standIns.ProvideTo(platform);
}

// Only the records go: settings, loops still playing and `analytics.initialized` stay as they are.
void HeadlessDevices::ForgetRecords() {
    device.openedUrls.clear();
    audio.played.clear();
    haptics.presets.clear();
    haptics.emphases.clear();
    analytics.progressionEvents.clear();
    analytics.designEvents.clear();
}

} // namespace Host

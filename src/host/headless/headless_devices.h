#pragma once

#include "engine/core/platform.h"
#include "host/headless/recorded_audio.h"
#include "host/headless/virtual_devices.h"
#include "host/headless/virtual_input.h"
#include "host/stand_ins/stand_ins.h"

namespace Host {

/// All that the headless host has in place of hardware: what a test sets and does, and what it can then look at.
struct HeadlessDevices {
    VirtualScreen screen;
    VirtualInput input;
    VirtualDevice device;
    RecordedAudio audio;
    RecordedHaptics haptics;
    RecordedAnalytics analytics;
    StandIns standIns;

    void ProvideTo(Engine::Platform& platform);
    /// Forgets the sounds, haptics, analytics events and addresses noted so far.
    void ForgetRecords();
};

} // namespace Host

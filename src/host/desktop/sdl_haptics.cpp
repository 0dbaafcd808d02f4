/*
 * Turns the engine's haptic presets and emphases into plain rumbles, each a strength and a
 * duration in milliseconds. The constructor keeps one device open, and without one every request
 * is silently dropped.
 */
#include "host/desktop/sdl_haptics.h"

#include <algorithm>
#include <cmath>

namespace Host {
namespace {

constexpr float kDullPulseMs = 60;
constexpr float kSharpPulseMs = 20;

} // namespace

SdlHaptics::SdlHaptics() {
    for (int index = 0; _subsystem && !_device && index < SDL_NumHaptics(); ++index) {
        _device.reset(SDL_HapticOpen(index));
        // A device that opens but cannot rumble is closed again, which lets the loop go on to the
        // next.
        if (_device && SDL_HapticRumbleInit(_device.get()) != 0) {
            _device.reset();
        }
    }
}

void SdlHaptics::Play(Engine::HapticPreset preset) {
    using enum Engine::HapticPreset;
    switch (preset) {
        case Selection: Rumble(0.3f, 20); break;
        case Success: Rumble(0.6f, 140); break;
        case Warning: Rumble(0.75f, 200); break;
        case Failure: Rumble(1, 320); break;
        case LightImpact: Rumble(0.25f, 35); break;
        case MediumImpact: Rumble(0.5f, 50); break;
        case HeavyImpact: Rumble(1, 90); break;
        case RigidImpact: Rumble(1, 30); break;
        case SoftImpact: Rumble(0.2f, 100); break;
    }
}

void SdlHaptics::PlayEmphasis(float amplitude, float frequency) {
    // A rumble motor has one speed for each strength, so sharpness can only be brevity.
    const float milliseconds = std::lerp(kDullPulseMs, kSharpPulseMs, std::clamp(frequency, 0.0f, 1.0f));
    Rumble(amplitude, static_cast<Uint32>(milliseconds));
}

void SdlHaptics::Rumble(float strength, Uint32 milliseconds) {
    if (_device) {
        SDL_HapticRumblePlay(_device.get(), strength, milliseconds);
    }
}

} // namespace Host

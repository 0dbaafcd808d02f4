#pragma once

#include <cstdint>

namespace Engine {

enum class HapticPreset : std::uint8_t {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The host's vibration motor: `app.Host<IHaptics>()`. Does nothing on a device without one.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void Play(HapticPreset preset) = 0;
    /// One short pulse. Both values run from 0 to 1; a higher frequency feels sharper.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
};

} // namespace Engine

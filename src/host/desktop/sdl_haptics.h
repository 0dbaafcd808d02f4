#pragma once

#include <memory>

#include "engine/audio/haptics.h"
#include "host/desktop/sdl_subsystem.h"

namespace Host {

/// Vibrates the first device that can rumble, if there is one.
class SdlHaptics final : public Engine::IHaptics {
public:
    SdlHaptics();

    void Play(Engine::HapticPreset preset) override;
    void PlayEmphasis(float amplitude, float frequency) override;

private:
    void Rumble(float strength, Uint32 milliseconds);

    SdlSubsystem _subsystem{SDL_INIT_HAPTIC};
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> _device{nullptr, SDL_HapticClose};
};

} // namespace Host

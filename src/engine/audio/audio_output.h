#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// Names one playing of a clip. Never reused.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    float volume = 1;
    /// The playback speed: 2 is an octave up.
    float pitch = 1;
    bool loop = false;
};

/// The host's sound card. Game code plays through an `AudioSource`.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Never blocks: a clip that has yet to be rendered starts as soon as it is ready.
    virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    /// Does nothing for a voice that has ended.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Does nothing for a voice that has ended.
    virtual void Stop(VoiceId voice) = 0;
};

} // namespace Engine

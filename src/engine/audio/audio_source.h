#pragma once

#include "engine/audio/audio_output.h"
#include "engine/scene/object.h"

namespace Engine {

/// Plays sounds from an object, while it is active and enabled.
///
/// What `Play` started follows the source: its volume, muting and distance take effect at the end of each frame, a
/// loop changes over when `clip` does, and disabling the source stops it. One-shots ring out as they began.
class AudioSource final : public Component {
public:
    AudioClip clip;
    float volume = 1;
    /// The speed at which the next sound is played: 2 is an octave up.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// Calls `Play` whenever the source becomes active and enabled.
    bool playOnEnable = false;

    /// A spatial sound is at full volume within `minDistance` of the listener, and falls evenly to silence at
    /// `maxDistance`. Without a listener it is at full volume everywhere. It is never panned: its spread is 180
    /// degrees.
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 20;

    /// Plays `clip` from its start.
    void Play();
    void Stop();
    /// Plays a sound once, on top of whatever is playing. Does nothing without a clip.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// What the listener hears of `volume`.
    float HeardVolume() const;

    VoiceId _voice = VoiceId::None;
    bool _looping = false;
    std::string _voiceClipName;
    float _voiceVolume = 0;
};

} // namespace Engine

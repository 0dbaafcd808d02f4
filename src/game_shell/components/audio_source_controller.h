#pragma once

#include "engine/audio/audio_source.h"
#include "game_shell/prelude.h"

namespace Game {

/// Gives its object a looping sound that fades with the distance.
class AudioSourceController final : public Component {
public:
    AudioClip audioClip;
    float volume = 0.5f;
    float minDistance = 0.5f;
    float maxDistance = 5;

    void EnableSound(bool isEnabled) const { _audioSource->mute = !isEnabled; }

private:
    void OnCreate() override;

    Ref<AudioSource> _audioSource;
};

} // namespace Game

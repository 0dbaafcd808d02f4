/*
 * Adds an audio source to its object on creation, copies the fields into it and starts it. The
 * copy is made once, so later changes to the fields do not reach the source.
 */
#include "game_shell/components/audio_source_controller.h"

namespace Game {

void AudioSourceController::OnCreate() {
    _audioSource = GetObject().AddComponent<AudioSource>();
    AudioSource& source = *_audioSource;
    source.clip = audioClip;
    source.volume = volume;
    source.loop = true;
    source.playOnEnable = true;
    source.spatial = true;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.Play();
}

} // namespace Game

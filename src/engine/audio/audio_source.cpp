/*
 * Keeps at most one followed voice per source, and starts one-shots beside it without keeping
 * their ids. `Play` records the clip name and volume that it used, and `OnLateUpdate` compares
 * them with the present ones to restart a loop or adjust the volume.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/core/app.h"

namespace Engine {
namespace {

IAudioOutput& Output() {
    return App::Current().Host<IAudioOutput>();
}

} // namespace

void AudioSource::Play() {
    Stop();
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Set even when the clip is empty, so a loop played without a clip starts once one with
    // another name is assigned.
    _looping = loop;
    _voiceClipName = clip.Name();
    _voiceVolume = HeardVolume();
    if (clip) {
        _voice = Output().Play(clip, {.volume = _voiceVolume, .pitch = pitch, .loop = loop});
    }
}

void AudioSource::Stop() {
    _looping = false;
    if (_voice != VoiceId::None) {
        Output().Stop(std::exchange(_voice, VoiceId::None));
    }
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    const float heard = Clamp01(HeardVolume() * volumeScale);
    if (sound && IsActiveAndEnabled() && heard > 0) {
        Output().Play(sound, {.volume = heard, .pitch = pitch});
    }
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnLateUpdate() {
    if (_looping && clip.Name() != _voiceClipName) {
        Play();
    }
    if (_voice == VoiceId::None) {
        return;
    }
    if (const float heard = HeardVolume(); heard != _voiceVolume) {
        _voiceVolume = heard;
        Output().SetVolume(_voice, heard);
    }
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioSource::HeardVolume() const {
    float heard = mute ? 0 : Clamp01(volume);
    if (const Ref<AudioListener> listener = spatial ? AudioListener::Current() : nullptr) {
        const float distance = Distance(GetTransform().Position(), listener->GetTransform().Position());
        // With distances of 1 and 20, a listener at 10.5 is halfway and hears half the volume.
        heard *= distance >= maxDistance ? 0 : 1 - InverseLerp(minDistance, maxDistance, distance);
    }
    return heard;
}

} // namespace Engine

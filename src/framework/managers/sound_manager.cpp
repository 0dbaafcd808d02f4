/*
 * Plays one-shot effects and runs two loops by switching their objects on and off, under switches
 * read from the saved record whenever they are needed.
 */
#include "framework/managers/sound_manager.h"

#include "engine/tween/value_tween.h"
#include "framework/managers/persist_manager.h"

namespace VeskStudio {
namespace {

constexpr float kMusicFadeSeconds = 2;

bool IsSoundOn() {
    return PersistManager::Instance()->SoundsEnabled();
}

} // namespace

void SoundManager::PlaySound(int soundIndex) const {
    if (IsSoundOn()) {
        // Slot 3 reads sounds[2]; slot 0 wraps to a huge index, so at() throws.
        PlaySound(sounds.at(static_cast<std::size_t>(soundIndex) - 1));
    }
}

void SoundManager::PlaySound(const AudioClip& sound) const {
    if (IsSoundOn() && sound) {
        inGameSource->PlayOneShot(sound);
    }
}

void SoundManager::CareStart(const AudioClip& sound) const {
    if (sound) {
        careLoopSource->clip = sound;
        SoundEnableChange();
    }
}

void SoundManager::CarePause() const {
    // With the clip gone, turning sound on later activates the object but gives it nothing to
    // loop.
    careLoopSource->clip = {};
    careLoopSource->GetObject().SetActive(false);
}

void SoundManager::SoundEnableChange() const {
    careLoopSource->GetObject().SetActive(IsSoundOn());
}

void SoundManager::MusicEnableChange() {
    const bool isOn = PersistManager::Instance()->MusicEnabled();
    AudioSource& music = *mainSceneLoopSource;
    // Stops a fade that is still running, so that two tweens do not write the volume at once.
    _musicFade.Kill();
    if (isOn) {
        _musicFade = TweenField(music, music.volume, sourceVolume, kMusicFadeSeconds).From(0.0f).With(Ease::Linear);
        music.SetEnabled(true);
    }
    music.GetObject().SetActive(isOn);
}

} // namespace VeskStudio

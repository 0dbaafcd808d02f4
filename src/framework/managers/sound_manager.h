#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "framework/singleton/singleton.h"

namespace VeskStudio {

/// What the slots of `SoundManager::sounds` are played for.
namespace SoundSlot {
inline constexpr int kAreaChange = 2;
inline constexpr int kTap = 3;
inline constexpr int kMoneyTransfer = 4;
inline constexpr int kUpgradeChosen = 5;
inline constexpr int kStarDesk = 6;
inline constexpr int kCameraChange = 7;
inline constexpr int kLevelUp = 8;
inline constexpr int kMoneyPickUp = 9;
inline constexpr int kStackTransfer = 10;
} // namespace SoundSlot

/// Plays the effects, the music and the loop of a care in progress, under the player's switches.
class SoundManager final : public Singleton<SoundManager> {
public:
    Ref<AudioSource> inGameSource;
    /// These two loop while their objects are active, so each needs an object of its own.
    Ref<AudioSource> careLoopSource;
    Ref<AudioSource> mainSceneLoopSource;
    /// The volume that the music fades in to.
    float sourceVolume = 0;
    std::vector<AudioClip> sounds;

    /// Slots count from 1. Throws for one that does not exist.
    void PlaySound(int soundIndex) const;
    void PlaySound(const AudioClip& sound) const;

    /// While sound is off the clip is kept, and starts when sound is turned on.
    void CareStart(const AudioClip& sound) const;
    void CarePause() const;

    /// Bring the loops in line with the player's switches.
    void SoundEnableChange() const;
    void MusicEnableChange();

private:
    void OnStart() override { MusicEnableChange(); }

    Tween _musicFade;
};

} // namespace VeskStudio

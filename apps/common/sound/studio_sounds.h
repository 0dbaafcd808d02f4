#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

/// The effect sounds that all our games share. The tuned ones use the notes of F major's pentatonic scale, so they
/// agree with one another and with our music.
namespace Game::Sounds {

/// Something went well.
Engine::AudioClip Success();
/// An area is built or upgraded.
Engine::AudioClip Build();
/// A button is tapped.
Engine::AudioClip Click();
/// One pulse of a payment leaves the wallet.
Engine::AudioClip Pay();
/// A stat is raised.
Engine::AudioClip PowerUp();
/// A pile of stars is collected.
Engine::AudioClip Stars();
/// The camera flies somewhere.
Engine::AudioClip CameraSwoosh();
/// The player reaches a new level.
Engine::AudioClip LevelUp();
/// A bill or a coin is picked up.
Engine::AudioClip Cash();
/// An item is put on a stack or taken off it.
Engine::AudioClip StackPop();

/// The ten sounds above, in that order: the sound manager's slots 1 to 10.
std::vector<Engine::AudioClip> EffectSlots();

/// The player runs into something.
Engine::AudioClip Bump();
/// A level is lost.
Engine::AudioClip Failure();
/// A loop for a machine at work.
Engine::AudioClip MachineHum();

} // namespace Game::Sounds

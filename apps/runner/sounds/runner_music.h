#pragma once

#include "engine/audio/audio_clip.h"

namespace Game::Sounds {

/// A brisk tune of three quarters of a minute that loops.
Engine::AudioClip RunnerMusic();

} // namespace Game::Sounds

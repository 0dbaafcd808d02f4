#pragma once

#include "engine/audio/audio_clip.h"

namespace Game::Sounds {

/// An easy-going workshop tune of about a minute that loops.
Engine::AudioClip IdleMusic();

} // namespace Game::Sounds

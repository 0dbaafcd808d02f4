#pragma once

#include "engine/audio/audio_clip.h"

namespace Game::Sounds {

/// A two-minute lounge tune in F major that loops.
Engine::AudioClip SalonMusic();

} // namespace Game::Sounds

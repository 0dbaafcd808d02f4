#pragma once

#include "engine/audio/audio_clip.h"

namespace Game::Sounds {

/// What a care sounds like.
struct CareSounds {
    /// Repeats while the care is given.
    Engine::AudioClip loop;
    /// Played once when it is done.
    Engine::AudioClip completed;
};

/// Scissors.
CareSounds HairCut();
/// A shower head and lather.
CareSounds HairWash();
/// Wet brush strokes.
CareSounds HairDye();
/// A nail file.
CareSounds Manicure();
/// A bubbling foot bath.
CareSounds Pedicure();
/// A dryer hood and its timer.
CareSounds Perm();
/// Steam, drips and a singing bowl.
CareSounds Spa();
/// Humming lamps.
CareSounds Solarium();

} // namespace Game::Sounds

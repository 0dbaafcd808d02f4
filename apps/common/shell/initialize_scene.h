#pragma once

#include "engine/audio/audio_clip.h"
#include "game_shell/prelude.h"

namespace Game {

/// The "Initialize" scene: the managers, and the scene loader with its wipe. `music` may be empty.
void BuildInitializeScene(Object& root, const AudioClip& music, float wipeSpeed);

} // namespace Game

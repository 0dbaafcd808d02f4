#pragma once

#include "apps/common/sound/wave.h"

namespace Game::Synth {

/// Plays one note that is held for `seconds`. The wave may ring on for longer.
using Instrument = Wave (*)(float hertz, float seconds);

// Struck and plucked instruments.
Wave Bell(float hertz, float seconds);
Wave Marimba(float hertz, float seconds);
Wave Vibraphone(float hertz, float seconds);
Wave ElectricPiano(float hertz, float seconds);
Wave Harp(float hertz, float seconds);
Wave Bass(float hertz, float seconds);

// Sustained instruments.
Wave Flute(float hertz, float seconds);
Wave Pad(float hertz, float seconds);

// Drums.
Wave Kick();
Wave Brush();
Wave Shaker();
Wave WoodBlock();

// Noises that effects are made of.
/// A bursting bubble.
Wave Pop(float hertz);
/// Air rushing past.
Wave Whoosh(Sweep hertz, float seconds, std::uint32_t seed = 1);
/// Something small and hard being tapped.
Wave Tick(float hertz);

} // namespace Game::Synth

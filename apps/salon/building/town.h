#pragma once

#include "apps/common/models/model.h"

// The town around the salon. Everything stands on the origin with its front to -z.
namespace Game::Orchidia {

/// A shop with an awning under a pitched roof; 5 x 4, 4.6 tall.
Model Shop(Color walls, Color roof);
/// Parked along x; 2.9 x 1.4.
Model Car(Color paint);
/// 2.6 across.
Model Fountain();
/// A café table with two stools under a parasol; 2 across.
Model ParasolTable(Color color);
/// A few flowers in the grass; 1 across.
Model FlowerPatch(Color petals);
/// Clipped, along x; 0.7 deep.
Model Hedge(float length);

} // namespace Game::Orchidia

#pragma once

#include "apps/common/models/model.h"

namespace Game::Farm {

/// The room that each of the three goods takes, so that they share stacks.
inline constexpr Vec3 kGoodsSize{0.56f, 0.24f, 0.36f};

// They lie on the origin, long side along x.
Model LavenderBunch();
Model OilBottle();
Model SoapBar();

Model MoneyBag();
/// Lies along z.
Model Hoverboard();

} // namespace Game::Farm

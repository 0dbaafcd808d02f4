#pragma once

#include "engine/core/describe.h"

namespace Game::Orchidia {

/// The axis along which a machine spreads its bills. `Y` keeps them together.
enum class ForceDirect { X, Y, Z };
DESCRIBE_ENUM(ForceDirect, X, Y, Z)

} // namespace Game::Orchidia

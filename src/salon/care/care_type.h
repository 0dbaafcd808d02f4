#pragma once

#include "engine/core/describe.h"

namespace Game::Orchidia {

/// What a customer comes for. The values index the per-care sprite lists, and the names are also animator bools.
enum class CareType { HairCut, HairWash, HairDye, Manicure, Pedicure, Perm, Spa, Solarium };
DESCRIBE_ENUM(CareType, HairCut, HairWash, HairDye, Manicure, Pedicure, Perm, Spa, Solarium)

} // namespace Game::Orchidia

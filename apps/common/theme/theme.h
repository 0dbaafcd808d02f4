#pragma once

// All that a builder of the studio's screens and signs needs.
#include "apps/common/theme/buttons.h"  // IWYU pragma: export
#include "apps/common/theme/gauges.h"   // IWYU pragma: export
#include "apps/common/theme/motion.h"   // IWYU pragma: export
#include "apps/common/theme/surfaces.h" // IWYU pragma: export
#include "engine/ui/ui.h"               // IWYU pragma: export

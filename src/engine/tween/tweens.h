#pragma once

// All that game code needs to tween.
#include "engine/tween/sequence.h"         // IWYU pragma: export
#include "engine/tween/shake.h"            // IWYU pragma: export
#include "engine/tween/transform_tweens.h" // IWYU pragma: export
#include "engine/tween/value_tween.h"      // IWYU pragma: export

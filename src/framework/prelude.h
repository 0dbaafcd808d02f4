#pragma once

#include "engine/core/app.h"     // IWYU pragma: export
#include "engine/scene/object.h" // IWYU pragma: export

/// The studio's framework: what every one of our games needs, whatever it is about.
namespace VeskStudio {
using namespace Engine;
} // namespace VeskStudio

#pragma once

#include "framework/prelude.h" // IWYU pragma: export

/// The toolkit of the Idle game type: money, buildings, and the characters who carry things between them.
namespace VeskStudio::ArcadeIdleSystem {} // namespace VeskStudio::ArcadeIdleSystem

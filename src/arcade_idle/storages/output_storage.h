#pragma once

#include "arcade_idle/storages/storage.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A storage that stacks collect from.
class OutputStorage : public Storage {};

} // namespace VeskStudio::ArcadeIdleSystem

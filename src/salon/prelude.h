#pragma once

#include "framework/prelude.h" // IWYU pragma: export

/// The beauty salon: its people, its places and its economy.
namespace Game::Orchidia {
using namespace Engine;
using namespace VeskStudio;
} // namespace Game::Orchidia

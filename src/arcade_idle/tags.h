#pragma once

#include <string_view>

#include "game_shell/tags.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The shell's tags, and the kit's own. A tag goes on the object that has the collider.
namespace Tags {

using namespace Game::Tags;

/// The trigger of a zone or a storage.
inline constexpr std::string_view kZone = "Zone";
/// An item that a character may walk into.
inline constexpr std::string_view kResourceItem = "ResourceItem";

} // namespace Tags

} // namespace VeskStudio::ArcadeIdleSystem

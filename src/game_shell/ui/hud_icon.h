#pragma once

#include "game_shell/prelude.h"

// For the icons of the HUD that collected things fly to.
namespace Game {

/// Swells the icon and lets it settle.
void PulseIcon(Ref<Transform> icon);

/// The point in front of the main camera that the icon covers, in that camera's own space.
Vec3 PointBehindIcon(const Transform& icon);

} // namespace Game

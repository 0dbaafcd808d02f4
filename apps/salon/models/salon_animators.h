#pragma once

#include "apps/common/prelude.h"
#include "engine/animation/animator_controller.h"

// Both controllers play the float "MovementFloat" while the bool "MovementBlend" is set. While it is not, they play
// the pose whose bool is set: one named after each care type, "Hello", "Bye" or "Yawn".
namespace Game::Orchidia {

/// Gives cares. 0 stands, 0.2 to 0.4 go ever faster; with full arms 1 stands and 0.8 to 0.6 go ever faster.
AnimatorController StaffController();

/// Receives cares. 0 stands, 0.2 walks, 0.6 walks showing off new nails, 0.8 waits impatiently and 1 sits in a
/// waiting chair. A care or a chair begins with a hop from where the customer stands into the seat, and ends with one
/// back.
AnimatorController CustomerController();

} // namespace Game::Orchidia

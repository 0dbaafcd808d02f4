#pragma once

#include <any>

#include "arcade_idle/prelude.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

class RoadController;

/// Animates a walker on a road: its "Magnitude" follows the pace, and it is "Dancing" at a stop.
class CustomerAnimatorController final : public Component {
public:
    Ref<RoadController> roadController;
    Ref<Animator> animator;
    /// The speed at which "Magnitude" is 1.
    float divideNumber = 10;
    /// For a game's own use.
    bool isRotationLocked = false;

    /// For the walkers' `stopPointReached` channel.
    void Twerk(const std::any& obj) const;

    void OnPhysicsStep() override;
};

} // namespace VeskStudio::ArcadeIdleSystem

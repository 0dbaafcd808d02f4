#pragma once

#include "arcade_idle/prelude.h"

namespace VeskStudio::ArcadeIdleSystem {

/// One link of a lerping tower, which trails after the link below it.
class StackNode final : public Component {
public:
    Ref<Transform> connected;
    Vec3 offset{0, 0.18f, 0};
    float followSpeed = 30;
    /// While set, it follows without lag.
    bool isJumping = false;

    void OnPhysicsStep() override;
};

} // namespace VeskStudio::ArcadeIdleSystem

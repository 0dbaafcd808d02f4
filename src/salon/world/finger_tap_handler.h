#pragma once

#include "engine/camera/camera.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Presses the `AreaUpgradeButton` that a finger comes down on.
class FingerTapHandler final : public Component {
public:
    LayerMask targetLayer = kAllLayers;

private:
    void OnStart() override { _cam = Camera::Main(); }
    void OnUpdate() override;

    Ref<Camera> _cam;
};

} // namespace Game::Orchidia

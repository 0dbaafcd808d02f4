#pragma once

#include "framework/prelude.h"

namespace VeskStudio {

/// A billboard: keeps its forward axis pointing away from a target, so that flat things face it.
class TargetLooker final : public Component {
public:
    /// When unset, the main camera.
    Ref<Transform> target;
    /// Hides its first mesh while the target is within `closingDistance`.
    bool hideRendererWhenClose = false;
    float closingDistance = 2.5f;
    /// Each keeps only the turn about that axis.
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

} // namespace VeskStudio

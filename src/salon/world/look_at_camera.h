#pragma once

#include "engine/camera/camera.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Keeps its object parallel to the screen.
class LookAtCamera final : public Component {
private:
    void OnStart() override { _cam = Camera::Main()->GetTransform(); }
    /// Late, so that a character who turns in this frame does not take it along.
    void OnLateUpdate() override { GetTransform().SetRotation(_cam->Rotation()); }

    Ref<Transform> _cam;
};

} // namespace Game::Orchidia

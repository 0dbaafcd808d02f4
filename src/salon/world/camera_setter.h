#pragma once

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Gives the world canvas on its object the main camera.
class CameraSetter final : public Component {
private:
    void OnStart() override { GetComponent<Canvas>()->worldCamera = Camera::Main(); }
};

} // namespace Game::Orchidia

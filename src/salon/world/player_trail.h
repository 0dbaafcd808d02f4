#pragma once

#include "salon/prelude.h"

namespace Game::Orchidia {

/// Keeps its object where the player is.
class PlayerTrail final : public Component {
public:
    Ref<Transform> target;

private:
    void OnUpdate() override { GetTransform().SetPosition(target->Position()); }
};

} // namespace Game::Orchidia

#pragma once

#include "game_shell/prelude.h"

namespace Game {

/// Keeps its object at the position of a target, without taking on its rotation or scale.
class TransformFollower final : public Component {
public:
    Ref<Transform> target;

    void SetTarget(Ref<Transform> t) { target = t; }

private:
    void OnLateUpdate() override {
        if (target) {
            GetTransform().SetPosition(target->Position());
        }
    }
};

} // namespace Game

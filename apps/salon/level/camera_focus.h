#pragma once

#include "apps/common/prelude.h"
#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace Game::Orchidia {

/// For a camera to follow: it goes with `target` as far as the edge of `range`, a piece of floor.
class CameraFocus final : public Component {
public:
    Ref<Transform> target;
    Rect range;

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        const Vec3 at = target->Position();
        GetTransform().SetPosition({Clamp(at.x, range.min.x, range.max.x), 0, Clamp(at.z, range.min.y, range.max.y)});
    }
};

} // namespace Game::Orchidia

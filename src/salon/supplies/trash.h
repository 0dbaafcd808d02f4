#pragma once

#include "salon/prelude.h"

namespace Game::Orchidia {

/// Swallows the items that nobody wants.
class Trash final : public Component {
public:
    /// Of its shake.
    float animateDuration = 0;
    float scaleStrength = 0;
    float rotateStrength = 0;
    /// Where workers stand to drop items.
    Ref<Transform> trashPoint;

    void OnTrashItem(Ref<Object> item);
    void TrashAnimate() const;

private:
    void OnStart() override;

    Vec3 _initialScale = kOne;
    Quat _initialRotation = kNoRotation;
};

} // namespace Game::Orchidia

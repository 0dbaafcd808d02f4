/*
 * Swallows the items handed in and shakes the bin after each landing.
 */
#include "salon/supplies/trash.h"

#include "engine/tween/tweens.h"
#include "salon/supplies/swallow_item.h"

namespace Game::Orchidia {

void Trash::OnStart() {
    _initialScale = GetTransform().LocalScale();
    _initialRotation = GetTransform().Rotation();
}

void Trash::OnTrashItem(Ref<Object> item) {
    SwallowItem(item, GetTransform().Position()).Then(this, &Trash::TrashAnimate);
}

void Trash::TrashAnimate() const {
    Transform& bin = GetTransform();
    KillTweens(bin);
    // A shake killed half way can leave the bin askew. Without this reset the next one would start
    // from there, and quick drops could add up.
    bin.SetLocalScale(_initialScale);
    bin.SetRotation(_initialRotation);
    ShakeRotation(bin, animateDuration, {.strength = rotateStrength});
    ShakeScale(bin, animateDuration, {.strength = scaleStrength});
}

} // namespace Game::Orchidia

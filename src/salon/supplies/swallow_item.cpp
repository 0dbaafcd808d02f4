/*
 * Detaches an item from its holder and sends it on a jump that ends in its destruction.
 */
#include "salon/supplies/swallow_item.h"

#include "engine/tween/tweens.h"

namespace Game::Orchidia {
namespace {

constexpr float kJumpPower = 1;
constexpr float kJumpSeconds = 0.25f;

} // namespace

Tween SwallowItem(Ref<Object> item, Vec3 point) {
    Transform& transform = item->GetTransform();
    // Tweens still moving the item would compete with the jump.
    KillTweens(transform);
    transform.SetParent(nullptr);
    return JumpTo(transform, point, kJumpPower, kJumpSeconds).With(Ease::Linear).Then(item, &Object::Destroy);
}

} // namespace Game::Orchidia

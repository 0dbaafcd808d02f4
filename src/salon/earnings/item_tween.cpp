/*
 * Holds the motion that bills and stars share. An item is posed when it leaves the pool, may burst
 * into the air, and then flies to a point under the player camera. What follows the flight, such
 * as crediting and returning to the pool, is passed in by the derived type.
 */
#include "salon/earnings/item_tween.h"

#include "engine/tween/tweens.h"
#include "salon/core/map_management.h"
#include "salon/earnings/tumble.h"

namespace Game::Orchidia {
namespace {

constexpr float kBurstSeconds = 0.75f;
constexpr float kBurstReach = 1.5f;
constexpr float kBurstLowest = 1.5f;
constexpr float kBurstHighest = 2;
constexpr float kFlightSwell = 1.25f;

} // namespace

void ItemTween::PlaceAt(Vec3 position, Quat rotation) const {
    GetTransform().SetPositionAndRotation(position, rotation);
    GetTransform().SetLocalScale(1);
}

void ItemTween::GoToTarget(Vec3 targetVector, int collectOrder, std::function<void()> tweenCompleted) {
    Transform& item = GetTransform();
    // The moves below are local, so the item must hang under the camera first; it then keeps its
    // course on screen while the camera moves.
    item.SetParent(MapManagement::Instance()->playerCam);
    _collectSequence.Kill();

    // Turning and scaling fill the second half: with a duration of 1 they run from 0.5 to 1.
    const float half = animateDuration / 2;
    _collectSequence = Sequence(this)
                           .Insert(0, LocalMoveXTo(item, targetVector.x, animateDuration).With(xCurve))
                           .Insert(0, LocalMoveYTo(item, targetVector.y, animateDuration).With(yCurve))
                           .Insert(0, LocalMoveZTo(item, targetVector.z, animateDuration).With(zCurve))
                           .Insert(half, LocalRotateTo(item, targetRotate, half))
                           .Insert(half, ScaleTo(item, kFlightSwell, half))
                           .Insert(half, ScaleTo(item, targetScale, half))
                           .After(collectDelay * static_cast<float>(collectOrder))
                           .Then(this, std::move(tweenCompleted));
}

float ItemTween::GetRand(float min, float max) {
    return Random::Shared().Range(min, max);
}

// Returns the running sequence so that the caller can chain its collection to the end.
Tween ItemTween::Burst() const {
    Transform& item = GetTransform();
    KillTweens(item); // It may still be on its way to where it was to lie.
    item.SetParent(nullptr);
    const Vec3 leap{RandomOffset(kBurstReach), GetRand(kBurstLowest, kBurstHighest), RandomOffset(kBurstReach)};
    return Sequence(this)
        .Append(MoveTo(item, item.Position() + leap, kBurstSeconds).With(Ease::OutCirc))
        .Join(RotateTo(item, RandomTumble(), kBurstSeconds).With(Ease::OutCirc));
}

} // namespace Game::Orchidia

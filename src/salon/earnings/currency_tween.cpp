/*
 * Plays the flight of one pooled bill to a point. The sequence is held in a member so that a new
 * flight can stop the one before it, and its last step returns the bill to its pool.
 */
#include "salon/earnings/currency_tween.h"

#include "engine/tween/tweens.h"
#include "salon/core/default_keys.h"
#include "salon/earnings/pool_manager.h"
#include "salon/earnings/tumble.h"

namespace Game::Orchidia {
namespace {

constexpr float kStartHeight = 0.3f;
constexpr float kJumpPower = 0.7f;
constexpr float kPercent = 100;

} // namespace

void CurrencyTween::To(Ref<Transform> targetPoint) {
    Reset();
    _tweenSequence.Kill();

    Transform& bill = GetTransform();
    bill.SetPositionAndRotation(Flat(bill.Position()) + kUp * kStartHeight, Euler(RandomTumble()));
    // A rate of 25 starts the bill at a quarter of its size; it is full size halfway through the
    // jump.
    bill.SetLocalScale(initialScaleRate / kPercent);
    _tweenSequence =
        Sequence(this)
            .Append(JumpTo(bill, targetPoint->Position(), kJumpPower, collectTweenDuration))
            .Join(ScaleTo(bill, 1, collectTweenDuration / 2))
            .Then(this, [this] { PoolManager::Instance()->Push(DefaultKeys::TransferCurrencyPoolIndex, this); });
}

void CurrencyTween::Reset() const {
    GetTransform().SetRotation(kNoRotation);
    GetTransform().SetLocalScale(1);
}

float CurrencyTween::GetRand(float min, float max) {
    return Random::Shared().Range(min, max);
}

} // namespace Game::Orchidia

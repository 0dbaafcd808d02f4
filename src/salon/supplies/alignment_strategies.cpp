/*
 * Computes where items belong and animates them there. Rows and towers recompute the whole holder
 * in local space, while grids and custom layouts send one item to a world position and take their
 * places in turn. Those two remember the turn between calls, so one strategy object has to serve a
 * layout throughout.
 */
#include "salon/supplies/alignment_strategies.h"

#include <stdexcept>

#include "engine/tween/tweens.h"

namespace Game::Orchidia {
namespace {

constexpr float kRowMoveSeconds = 1;
constexpr float kJumpPower = 2;
constexpr float kGridSwell = 1.5f;

/// Puts the holder's children `step` apart at once, except for the newest, which gets there by `strategy`.
void LineUp(IAlignmentStrategy& strategy, const Transform& holder, Vec3 step) {
    for (int i = 0; i < holder.ChildCount(); ++i) {
        // With three children and a step of 0.5, the first two are set to 0 and 0.5 at once, and
        // the newest travels to 1.
        const Vec3 place = step * static_cast<float>(i);
        if (i + 1 < holder.ChildCount()) {
            holder.Child(i).SetLocalPosition(place);
        } else {
            strategy.TweenObject(holder.Child(i), place, 0);
        }
    }
}

Transform& NextOf(const std::vector<Ref<Transform>>& places, std::size_t& turn) {
    // An empty list has to stop here, because the remainder below would divide by zero.
    if (places.empty()) {
        throw std::logic_error("The layout has no places");
    }
    // The counter moves on after use: three places are served as 0, 1, 2, 0.
    return *places[turn++ % places.size()];
}

} // namespace

void HorizontalAlignment::Align(Transform& holder, float spacing, float delay) {
    LineUp(*this, holder, kRight * spacing);
}

void HorizontalAlignment::TweenObject(Transform& tweenObject, Vec3 targetPoint, float delay) {
    // An earlier tween of the item would otherwise compete with this one for its position.
    KillTweens(tweenObject);
    LocalMoveTo(tweenObject, targetPoint, kRowMoveSeconds);
}

void VerticalAlignment::Align(Transform& holder, float spacing, float delay) {
    LineUp(*this, holder, kUp * spacing);
}

void VerticalAlignment::TweenObject(Transform& tweenObject, Vec3 targetPoint, float delay) {
    KillTweens(tweenObject);
    LocalJumpTo(tweenObject, targetPoint, kJumpPower, _motion.duration).With(_motion.ease);
}

void GridAlignment::Align(Transform& item, float stackHeight, float delay) {
    Transform& slot = NextOf(_caseTransformList, _lastSlotIndex);
    item.SetParent(slot);
    // The item is already a child of the slot, hence the minus one. With a base height of 1 and a
    // stack height of 0.5, the first item lies at 1 and the third at 2.
    const float height = _baseHeigth + static_cast<float>(slot.ChildCount() - 1) * stackHeight;
    TweenObject(item, Flat(slot.Position()) + kUp * height, delay);
}

void GridAlignment::TweenObject(Transform& tweenObject, Vec3 targetPoint, float delay) {
    const auto [duration, ease, archHeight] = _motion;
    const float swellSeconds = duration / 4;
    // The path peaks halfway, `archHeight` above the middle: from height 0 to height 2 with an
    // arch of 3, it passes through 4.
    const Vec3 top = (tweenObject.Position() + targetPoint) / 2.f + kUp * archHeight;
    // The turn and the move overlap, each lasting the full duration. With 1.2 seconds, the turn
    // starts at 0.3 and the move at 0.4, so the item lands at 1.6, plus the delay.
    Sequence(tweenObject)
        .Insert(swellSeconds, RotateTo(tweenObject, kZero, duration).With(ease))
        .Insert(duration / 3, MoveThrough(tweenObject, {top, targetPoint}, duration).With(ease))
        .After(delay);

    // Whoever takes the item meanwhile kills its transform's tweens. The swell is its object's, so that it still ends.
    Object& item = tweenObject.GetObject();
    // Both halves of the swell multiply this one scale, so the final factor of 1 restores it
    // exactly. With 1.2 seconds, it grows for 0.3 and shrinks for 1.2.
    const Vec3 scale = tweenObject.LocalScale();
    const auto setScale = [&tweenObject, scale](float factor) { tweenObject.SetLocalScale(scale * factor); };
    Sequence(item)
        .Append(TweenValue(item, 1, kGridSwell, swellSeconds, setScale).With(Ease::Linear))
        .Append(TweenValue(item, kGridSwell, 1, duration, setScale).With(ease))
        .After(delay);
}

void CustomAlignment::Align(Transform& item, float spacing, float delay) {
    // The place gives only a world position; the item keeps its parent, and `spacing` plays no
    // part.
    TweenObject(item, NextOf(_baseList, _index).Position(), delay);
}

void CustomAlignment::TweenObject(Transform& tweenObject, Vec3 targetPoint, float delay) {
    KillTweens(tweenObject);
    JumpTo(tweenObject, targetPoint, kJumpPower, _motion.duration).With(_motion.ease).After(delay);
}

} // namespace Game::Orchidia

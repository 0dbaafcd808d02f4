/*
 * Builds the tweens that carry items to their place and make objects appear and vanish.
 * `ShowObjects` filters its list, activates what is left and lets `Open` choose the movement;
 * `HideObjects` shrinks and sinks, then deactivates. No state is kept here: the scale and height
 * to end at are read from the transform when a movement is built, so an object that is to appear
 * must have them by then.
 */
#include "arcade_idle/items/item_animation.h"

#include "arcade_idle/items/resource_item.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"

namespace VeskStudio::ArcadeIdleSystem::ItemAnimation {
namespace {

constexpr float kJumpHeight = 1;
/// The local height that objects rise from and sink to, and how long that takes.
constexpr float kSunkHeight = -1;
constexpr float kRiseSeconds = 0.3f;
constexpr float kShortestDelay = 0.1f;
constexpr float kLongestShowDelay = 0.5f;
constexpr float kLongestHideDelay = 0.35f;
constexpr Vec3 kFlattened{0.8f, 0.05f, 0.8f};
constexpr Vec3 kHopTilt{0, 0, 350};

// A random wait of 0.1 to 0.5 s for showing, or 0.1 to 0.35 s for hiding, staggers the objects of
// a list; 0 adds no wait.
float Delay(bool canRandomize, float longest) {
    return canRandomize ? Random::Shared().Range(kShortestDelay, longest) : 0;
}

void SetActive(const Objects& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        object->SetActive(active);
    }
}

void Call(const std::function<void()>& callback) {
    // Invoking an empty `std::function` would throw `std::bad_function_call`.
    if (callback) {
        callback();
    }
}

// Rises by `kJumpHeight` and falls back to the height it had, each half taking `halfSeconds`, with
// a rotation joined to each move.
Sequence Hop(Object& object, float halfSeconds) {
    Transform& transform = object.GetTransform();
    const float height = transform.Position().y;
    return Sequence(object)
        .Append(MoveYTo(transform, height + kJumpHeight, halfSeconds).With(Ease::OutCirc))
        .Join(RotateTo(transform, kHopTilt, halfSeconds).With(Ease::OutCirc))
        .Append(MoveYTo(transform, height, halfSeconds).With(Ease::InCirc))
        .Join(RotateTo(transform, kNoRotation, halfSeconds).With(Ease::InCirc));
}

Sequence Open(Object& object, OpenerMethod method, float seconds, float delay) {
    Transform& transform = object.GetTransform();
    const Vec3 scale = transform.LocalScale();
    const float height = transform.LocalPosition().y;
    // Scale and height, read above, are the goal; `From` supplies only the start. With a scale of
    // (2, 2, 2), `ScaleUpAtY` starts at (1.6, 0.1, 1.6).
    const auto grow = [&](Vec3 from, Ease ease) { return ScaleTo(transform, scale, seconds).From(from).With(ease); };
    switch (method) {
        case OpenerMethod::ScaleUp: return Sequence(object).Insert(delay, grow(kZero, Ease::OutQuint));
        case OpenerMethod::ScaleUpDown:
            return Sequence(object)
                .Insert(delay, grow(kZero, Ease::OutBack))
                .Insert(delay, LocalMoveYTo(transform, height, kRiseSeconds).From(kSunkHeight).With(Ease::OutBack));
        case OpenerMethod::ScaleUpAtY: return Sequence(object).Append(grow(scale * kFlattened, Ease::OutQuint));
        // Each half gets twice `seconds`, so 0.5 s makes a hop of 2 s. Like `ScaleUpAtY`, it takes
        // no delay.
        case OpenerMethod::TransformUpRotate: return Hop(object, 2 * seconds);
        case OpenerMethod::Custom: break;
    }
    return Sequence(object);
}

} // namespace

Tween ApplyProduceMethod(Ref<ResourceItem> item, Vec3 localPosition, float duration, ProduceMethod produceMethod,
                         bool autoRotate) {
    Transform& transform = item->GetTransform();
    // An older tween still running would go on writing to this transform and pull against the new
    // one.
    KillTweens(transform);
    const auto travel = [&](const Tween& move) -> Tween {
        const Sequence sequence = Sequence(transform).Append(move.With(Ease::Linear));
        return autoRotate ? sequence.Join(LocalRotateTo(transform, kNoRotation, duration).With(Ease::Linear))
                          : sequence;
    };
    switch (produceMethod) {
        case ProduceMethod::LocalMove:
        case ProduceMethod::Custom: return travel(LocalMoveTo(transform, localPosition, duration));
        case ProduceMethod::JumpOut: return travel(LocalJumpTo(transform, localPosition, kJumpHeight, duration));
        case ProduceMethod::InPlace:
            // Placed and straightened at once, whatever `autoRotate` says; only the scale takes
            // `duration`.
            transform.SetLocalPosition(localPosition);
            transform.SetLocalRotation(kNoRotation);
            return ScaleTo(transform, transform.LocalScale(), duration).From(kZero);
    }
    return {};
}

void ShowObjects(bool animated, bool canRandomizeDuration, float showItemDuration,
                 const std::function<void()>& onComplete, OpenerMethod openerMethod,
                 Ref<ParticleSystem> dirtyPoofParticle, const Objects& transformJumpObjects, const Objects& objects) {
    if (!animated) {
        SetActive(objects, true);
        return;
    }
    Objects closed = objects;
    // Objects whose own flag is already set are left out, so they don't open a second time.
    std::erase_if(closed, [](const Ref<Object>& object) { return object->IsActiveSelf(); });
    if (closed.empty()) {
        Call(onComplete);
        return;
    }

    Tween opening;
    for (const Ref<Object>& object : closed) {
        // Comes before `Open` reads the transform, because enabling may restore scale and height,
        // as it does in `ResourceItem`.
        object->SetActive(true);
        opening = Open(*object, openerMethod, showItemDuration, Delay(canRandomizeDuration, kLongestShowDelay));
        if (openerMethod == OpenerMethod::TransformUpRotate) {
            // Captures by value, since an object lands long after this call and its parameters are
            // gone.
            opening.Then(object, [dirtyPoofParticle, transformJumpObjects] {
                if (dirtyPoofParticle) {
                    dirtyPoofParticle->Play();
                }
                SetActive(transformJumpObjects, true);
            });
        }
    }
    // `closed` isn't empty here, so `opening` belongs to its last element, which need not finish
    // last. With `ScaleUp` over 0.3 s, delays of 0.5 and 0.1 s end at 0.8 and 0.4 s, and
    // `onComplete` comes at 0.4 s.
    opening.Then(closed.back(), [onComplete] { Call(onComplete); });
}

void HideObjects(bool animated, bool canRandomizeDuration, float hideItemDuration,
                 const std::function<void()>& onComplete, const Objects& objects) {
    if (!animated) {
        SetActive(objects, false);
        Call(onComplete);
        return;
    }
    for (const Ref<Object>& object : objects) {
        Transform& transform = object->GetTransform();
        ScaleTo(transform, kZero, hideItemDuration).With(Ease::Linear);
        // The sinking, not the shrinking, decides when the object is deactivated: with a delay of
        // 0.2 s that is after 0.5 s, whatever `hideItemDuration` is.
        const Tween sinking = LocalMoveYTo(transform, kSunkHeight, kRiseSeconds)
                                  .With(Ease::OutBack)
                                  .After(Delay(canRandomizeDuration, kLongestHideDelay))
                                  .Then(object, [object] { object->SetActive(false); });
        // Compares the addresses of list elements, not the objects they refer to, so a list that
        // names one object twice still completes once.
        if (&object == &objects.back()) {
            sinking.Then(object, [onComplete] { Call(onComplete); });
        }
    }
}

} // namespace VeskStudio::ArcadeIdleSystem::ItemAnimation

/*
 * Defines how a popup's object appears and disappears, behind one interface that `UIAnim` drives.
 * The base holds the timing and the object, and its two helpers do the common work: `Open` before
 * an opening tween starts, `HideAfter` once a closing tween is built. The derived classes add only
 * the target and the values it moves between.
 */
#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

// `UIAnim::CreateAnimate` maps each of these to a class, and throws for a value that has no case
// there.
enum class AnimationType { Fade, Slide, Scale };
DESCRIBE_ENUM(AnimationType, Fade, Slide, Scale)

/// One of the ways, named by `E`, in which a popup's object comes and goes.
template <class E>
class Animate {
public:
    // `UIAnim` owns these objects through a pointer to this base, so the destructor has to be
    // virtual.
    virtual ~Animate() = default;

    virtual void OpenAnimate() {}
    // An override has to call `completed` when the object is hidden, because `UIAnim` destroys the
    // popup in it. This version never calls it.
    virtual void HideAnimate(std::function<void()> completed) {}

protected:
    Animate(float animateDuration, Engine::Ease animateEase, Ref<Object> refObject)
        : Duration(animateDuration), Ease(animateEase), RefObject(refObject) {}

    /// Shows the object, and stops whatever moves `animated`.
    void Open(Owner animated) const {
        RefObject->SetActive(true);
        // A closing tween left running would still switch the object off at its end.
        KillTweens(animated);
    }

    /// Plays `leaving`, and then hides the object and calls back.
    void HideAfter(const Tween& leaving, std::function<void()> completed) const {
        // The lambda keeps its own copies of the object and the callback, and so does not need
        // this `Animate` when the tween ends.
        leaving.With(Ease).Then(RefObject, [object = RefObject, completed = std::move(completed)] {
            object->SetActive(false);
            completed();
        });
    }

    // One duration and one ease serve both opening and closing. Only the closing of `SlideAnimate`
    // uses neither.
    float Duration;
    Engine::Ease Ease;
    Ref<Object> RefObject;
};

class FadeAnimate final : public Animate<AnimationType> {
public:
    FadeAnimate(float animateDuration, Engine::Ease animateEase, Ref<Object> refObject, Ref<CanvasGroup> canvasGroup)
        : Animate(animateDuration, animateEase, refObject), _canvasGroup(canvasGroup) {}

    void OpenAnimate() override;
    void HideAnimate(std::function<void()> completed) override;

private:
    Ref<CanvasGroup> _canvasGroup;
};

/// Comes up from below the screen, and goes at once.
class SlideAnimate final : public Animate<AnimationType> {
public:
    SlideAnimate(float animateDuration, Engine::Ease animateEase, Ref<Object> refObject, Ref<Transform> slideTransform)
        : Animate(animateDuration, animateEase, refObject), _slideTransform(slideTransform) {}

    void OpenAnimate() override;
    void HideAnimate(std::function<void()> completed) override;

private:
    Ref<Transform> _slideTransform;
};

// Grows from a shrunken scale to 1. Closing shrinks it only back to that scale, not to nothing,
// and the object then vanishes by being switched off.
class ScaleAnimate final : public Animate<AnimationType> {
public:
    ScaleAnimate(float animateDuration, Engine::Ease animateEase, Ref<Object> refObject, Ref<Transform> scaleTransform)
        : Animate(animateDuration, animateEase, refObject), _scaleTransform(scaleTransform) {}

    void OpenAnimate() override;
    void HideAnimate(std::function<void()> completed) override;

private:
    Ref<Transform> _scaleTransform;
};

} // namespace Game::Orchidia

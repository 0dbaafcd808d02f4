#pragma once

#include <memory>

#include "salon/ui/animate.h"

namespace Game::Orchidia {

/// Base of the salon's popups: opens when it is enabled, and destroys its object when it has closed.
class UIAnim : public Component {
public:
    AnimationType animationType = AnimationType::Fade;
    float animateDuration = 0;
    Ease animateEase = Ease::OutQuad;
    /// Only the one of `animationType` is needed.
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> slideTransform;
    Ref<Transform> scaleTransform;

    void Hide();
    /// True from `Hide` on. A popup on its way out takes no more taps.
    bool IsHiding() const { return _hiding; }

protected:
    UIAnim() = default;

private:
    void OnEnable() override { GetAnimate().OpenAnimate(); }

    /// Throws for a type that is none of the three.
    Animate<AnimationType>& GetAnimate();
    std::unique_ptr<Animate<AnimationType>> CreateAnimate() const;

    std::unique_ptr<Animate<AnimationType>> _animate;
    bool _hiding = false;
};

} // namespace Game::Orchidia

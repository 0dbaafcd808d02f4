#pragma once

#include "arcade_idle/onboarding/onboarding_arrow.h"
#include "arcade_idle/onboarding/onboarding_cam_controller.h"
#include "arcade_idle/onboarding/onboarding_hints.h"

namespace VeskStudio::ArcadeIdleSystem {

/// All that the tutorial shows things with.
class OnboardingItems final : public Component {
public:
    Ref<OnboardingCamController> camController;
    Ref<OnboardingPlayerArrow> playerArrow;
    Ref<OnboardingShowArrow> showArrow;
    /// These three are optional.
    Ref<OnboardingDescription> description;
    Ref<OnboardingAreaController> areaController;
    Ref<OnboardingHand> hand;
};

} // namespace VeskStudio::ArcadeIdleSystem

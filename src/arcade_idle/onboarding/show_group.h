#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arcade_idle/prelude.h"

namespace VeskStudio::ArcadeIdleSystem {

/// An event that the copies of a record share.
using SharedSignal = std::shared_ptr<Signal<>>;

/// One stop of a camera tour.
struct OnboardingShowData {
    Ref<Transform> target;
    /// Seconds on the target, once the camera is there.
    float duration = 0;
    /// Whether the tour then pauses until it is resumed.
    bool waitForEvent = false;
    SharedSignal onTargetShowed = std::make_shared<Signal<>>();
};

using CameraShowData = OnboardingShowData;
using IdleShowData = OnboardingShowData;

/// What tours and the steps of the tutorial have in common.
struct OnboardingShowGroup {
    std::string id;
    /// Whether every stop lasts `showDuration`.
    bool sameShowDuration = false;
    float showDuration = 0;
    SharedSignal onShowCompleted = std::make_shared<Signal<>>();
};

/// A camera tour.
struct CameraShowGroup : OnboardingShowGroup {
    /// Whether the joystick is off for as long as it lasts.
    bool disableJoystick = false;
    std::vector<CameraShowData> showData;
};

/// A step of the tutorial: a tour, whose stops all last `showDuration`, and where the arrows point.
struct IdleShowGroup : OnboardingShowGroup {
    bool disableJoystick = false;
    /// An arrow without a target is hidden.
    Ref<Transform> playerArrow;
    Ref<Transform> showArrow;
    std::vector<IdleShowData> showData;
};

} // namespace VeskStudio::ArcadeIdleSystem

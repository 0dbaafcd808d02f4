#pragma once

#include <string>

#include "arcade_idle/onboarding/onboarding_item.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Shows queued groups of targets, one group at a time.
class BaseTargetShowController : public OnboardingItem {
public:
    bool isShowing = false;
    /// How far the current group has got, and how many targets it has.
    int showIndex = 0;
    int showCount = 0;

    /// Starts the next group.
    virtual void DequeueGroup() {}
    virtual bool ShowDisabled() const { return isShowing; }
    virtual void ResumeOnBoardingShowing(const std::string& id) = 0;

    void TryStart() {
        if (!ShowDisabled()) {
            DequeueGroup();
        }
    }
};

} // namespace VeskStudio::ArcadeIdleSystem

#pragma once

#include "arcade_idle/prelude.h"
#include "engine/scene/object.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Marks one section of the tutorial that `OnBoardingControl` runs.
class AlternativeOnboarding final : public Component {
public:
    /// Where the player is put.
    Ref<Transform> characterPivot;
};

} // namespace VeskStudio::ArcadeIdleSystem

#pragma once

#include "framework/singleton/singleton.h"

namespace VeskStudio {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// Vibrates, unless the player has turned haptics off.
class FeedbackManager final : public Singleton<FeedbackManager> {
public:
    void GenerateHaptic(HapticType type) const;
    /// One short pulse; both values run from 0 to 1.
    void GenerateHaptic(float amplitude, float frequency) const;

    /// Hooks that scenes bind, for a game to fill.
    void PlaySound() {}
    void OnLevelSuccess() {}
    void OnLevelFail() {}
    void OnEnemyTakeDamage() {}
    void OnEnemyKill() {}
    void OnPlayerTakeDamage() {}
};

/// The sound and the haptic of a tap on a button.
void PlayTapFeedback();

} // namespace VeskStudio

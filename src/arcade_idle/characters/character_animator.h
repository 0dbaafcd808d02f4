#pragma once

#include <optional>

#include "arcade_idle/prelude.h"
#include "framework/utilities/animation_hasher.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

class CharacterBrainBase;

enum class CharacterAnimationParams { IsCarrying, IsResting, Magnitude, SpeedMultiplier };
DESCRIBE_ENUM(CharacterAnimationParams, IsCarrying, IsResting, Magnitude, SpeedMultiplier)

/// The animator ids of the parameters that every character has.
class CharacterAnimation final : public AnimationHasher<CharacterAnimationParams> {
public:
    using AnimationHasher::AnimationHasher;
};

/// Sets a character's animation parameters, by name or id. It sits beside the `Animator`, below the brain.
class CharacterAnimator final : public Component {
public:
    static const CharacterAnimation& CharacterAnimations();
    static int GetAnimationId(CharacterAnimationParams paramType);

    Ref<Animator> GetAnimator();
    Ref<CharacterBrainBase> BrainBase();

    void SetTrigger(AnimatorParameter animation);
    void SetBool(AnimatorParameter animation, bool value);
    bool GetBool(AnimatorParameter animation);
    /// Damped when both times are given, and otherwise at once.
    void SetFloat(AnimatorParameter animation, float speed, std::optional<float> dampTime = {},
                  std::optional<float> deltaTime = {});
    float GetFloat(AnimatorParameter animation);
    float GetFloat(CharacterAnimationParams paramType) { return GetFloat(GetAnimationId(paramType)); }

    void SetCarrying(bool isActive) { SetBool(GetAnimationId(CharacterAnimationParams::IsCarrying), isActive); }
    void SetResting(bool isActive) { SetBool(GetAnimationId(CharacterAnimationParams::IsResting), isActive); }
    /// A hook for a game to fill.
    void SetStateTrigger() {}

private:
    Ref<Animator> _animator;
    Ref<CharacterBrainBase> _brainBase;
};

} // namespace VeskStudio::ArcadeIdleSystem

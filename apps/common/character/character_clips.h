#pragma once

#include "apps/common/character/character_rig.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/core/app.h"

// Looping clips for `CharacterRig`. Copy one and replace tracks to vary it. About x, a negative angle swings a limb
// forward, leans the chest back and lifts the chin; about z, a positive one takes the right arm out.
namespace Game {

inline constexpr Vec3 kStandingHips{0, kHipHeight, 0};

Clip IdleClip(float seconds = 2.4f);
/// By default it suits about 2 m/s.
Clip WalkClip(float seconds = 0.62f);
/// Two strides in `seconds`; the default suits about 4.5 m/s.
Clip RunClip(float seconds = 0.44f);
/// Sits with the hips at `hips`, in the character's own space.
Clip SitClip(Vec3 hips, float seconds = 2.4f);
/// Busy hands at chest height.
Clip WorkClip(float seconds = 0.9f);
Clip WaveClip();
/// Jumps for joy.
Clip CheerClip();
Clip DanceClip();
/// Once: a jump with tucked legs that takes the hips from one place to another, such as into a seat.
Clip HopClip(Vec3 from, Vec3 to);

/// The clip with both arms held out under the hand stack.
Clip Carrying(Clip clip);
/// The clip with the right arm swinging between two poses, and the left one mirroring it `lag` of a cycle later.
Clip WithArms(Clip clip, Vec3 from, Vec3 to, float cycles = 1, float lag = 0);

/// Stands, walks and runs by the float "Magnitude" (0 to 1) at the pace of the float "SpeedMultiplier", and follows
/// the bools "IsCarrying", "IsResting" (sits on the ground) and "Dancing".
AnimatorController WalkerController();

/// The controller that `Build` returns, made once per app: `animator->SetController(Shared<WalkerController>())`.
template <AnimatorController (*Build)()>
std::shared_ptr<const AnimatorController> Shared() {
    struct Holder {
        std::shared_ptr<const AnimatorController> controller = std::make_shared<AnimatorController>(Build());
    };
    return App::Current().Get<Holder>().controller;
}

} // namespace Game

/*
 * Composes animation clips from tracks, each of which moves or turns one joint as a function of
 * the clip's phase, and wires some of them into a state machine. Clips are built by chaining, and
 * a later track replaces an earlier one of the same kind on the same joint. SitClip, WaveClip and
 * Carrying depend on this to rework a finished clip.
 */
#include "apps/common/character/character_clips.h"

#include <cmath>

namespace Game {
namespace {

using namespace Joint;

constexpr float kFadeSeconds = 0.15f;

// A reflection across the plane between left and right keeps turns about x and reverses those
// about y and z: {20, 0, 100} becomes {20, 0, -100}.
Vec3 Mirrored(Vec3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

/// Leaves the ground `count` times in the clip.
Track<Vec3> Bounce(float height, float count) {
    // The absolute value turns each half wave into a hop. With a count of 2 the peaks are at
    // phases 0.25 and 0.75, and the height is 0 at 0, 0.5 and 1; a whole count lets a loop close
    // without a jump.
    return [=](float phase) { return Vec3{0, height * std::abs(std::sin(kPi * count * phase)), 0}; };
}

/// Two steps. `stride` is how far the legs swing, in degrees; the rest of the body follows from it.
Clip Gait(float seconds, float stride, float lean) {
    // A walk's stride of 36 gives a twist of 5.76 degrees and a bounce of about 0.05, a run's 56
    // gives 8.96 and about 0.08.
    const float twist = stride * 0.16f;
    // Each arm opposes the leg on its side. Mirroring leaves the swing about x alone, so the lag
    // of half a cycle is what keeps both arms from going forward together. The head undoes the
    // chest's lean and twist, which keeps the gaze ahead.
    return WithArms(Clip(seconds), {stride, 0, 22}, {-stride, 0, 22}, 1, 0.5f)
        .Looping()
        .Move(kHips, Bounce(stride * 0.0014f, 2))
        .Turn(kRightLeg, Swing({-stride, 0, 0}, {stride, 0, 0}))
        .Turn(kLeftLeg, Swing({stride, 0, 0}, {-stride, 0, 0}))
        .Turn(kChest, Swing({lean, twist, 2}, {lean, -twist, -2}))
        .Turn(kHead, Swing({-lean, -twist, -3}, {-lean, twist, 3}));
}

} // namespace

Clip WithArms(Clip clip, Vec3 from, Vec3 to, float cycles, float lag) {
    return clip.Turn(kRightArm, Swing(from, to, cycles))
        .Turn(kLeftArm, Swing(Mirrored(from), Mirrored(to), cycles, lag));
}

Clip Carrying(Clip clip) {
    // Replaces the turns of the arms and chest alone, so a walk keeps its legs, bounce and head.
    return WithArms(std::move(clip), {-84, 0, 2}, {-88, 0, 2}).Turn(kChest, Vec3{-3, 0, 0});
}

Clip IdleClip(float seconds) {
    return WithArms(Clip(seconds), {0, 0, 20}, {-4, 0, 26})
        .Looping()
        .Move(kChest, Swing(kZero, {0, 0.018f, 0}))
        .Turn(kHead, Swing({0, -5, -2}, {0, 5, 2}, 1, 0.25f));
}

Clip WalkClip(float seconds) {
    return Gait(seconds, 36, 3);
}

Clip RunClip(float seconds) {
    return Gait(seconds, 56, 11);
}

Clip SitClip(Vec3 hips, float seconds) {
    // The base starts at the figure's origin, so the standing hip position is subtracted: hips at
    // a height of 0.14 lower the base by 0.28. The legs swing in opposition, twice per clip.
    return WithArms(IdleClip(seconds), {-42, 0, 24}, {-45, 0, 26})
        .Move(kBase, hips - kStandingHips)
        .Turn(kHips, Vec3{-6, 0, 0})
        .Turn(kRightLeg, Swing({-62, 6, 0}, {-78, 6, 0}, 2))
        .Turn(kLeftLeg, Swing({-78, -6, 0}, {-62, -6, 0}, 2));
}

Clip WorkClip(float seconds) {
    return WithArms(Clip(seconds), {-70, 0, -6}, {-100, 0, -6}, 2, 0.5f)
        .Looping()
        .Move(kHips, Bounce(0.02f, 2))
        .Turn(kChest, Swing({2, -7, 0}, {2, 7, 0}))
        .Turn(kHead, Swing({-4, 0, -4}, {-4, 0, 4}));
}

Clip WaveClip() {
    return IdleClip(1)
        .Move(kHips, Bounce(0.03f, 2))
        .Move(kRightArm, Vec3{0.07f, 0.04f, 0.04f})
        .Turn(kRightArm, Swing({20, 0, 100}, {20, 0, 145}, 2))
        .Turn(kChest, Swing({0, 0, 4}, {0, 0, 9}, 2))
        .Turn(kHead, Vec3{-4, 0, 8});
}

Clip CheerClip() {
    return WithArms(Clip(0.55f), {0, 0, 70}, {15, 0, 135})
        .Looping()
        .Move(kHips, Bounce(0.3f, 1))
        .Turn(kRightLeg, Swing(kZero, {15, 0, 20}))
        .Turn(kLeftLeg, Swing(kZero, {15, 0, -20}))
        .Turn(kHead, Swing(kZero, {-12, 0, 0}));
}

Clip DanceClip() {
    return WithArms(Clip(0.8f), {-20, 0, 40}, {15, 0, 130}, 1, 0.5f)
        .Looping()
        .Move(kHips, Bounce(0.08f, 2))
        .Turn(kHips, Swing({0, -22, -9}, {0, 22, 9}))
        .Turn(kHead, Swing({0, 12, 10}, {0, -12, -10}));
}

Clip HopClip(Vec3 from, Vec3 to) {
    constexpr float kSeconds = 0.45f;
    constexpr float kArc = 0.4f;
    constexpr Vec3 kTuck{-65, 0, 0};
    // Not looping, unlike the other clips here. The sine is 0 at both ends, so the hips start
    // exactly at `from` and land exactly at `to`; halfway they are 0.4 above the midpoint.
    return WithArms(Clip(kSeconds), {0, 0, 30}, {0, 0, 95})
        .Move(kBase,
              [=](float phase) { return Lerp(from, to, phase) - kStandingHips + kUp * (kArc * std::sin(kPi * phase)); })
        .Turn(kRightLeg, kTuck)
        .Turn(kLeftLeg, kTuck);
}

AnimatorController WalkerController() {
    constexpr float kWalkMagnitude = 0.4f;
    // Both blend trees share their thresholds, and `vary` rewrites each clip before it goes in. A
    // magnitude of 0.7 lies halfway between walking and running.
    const auto gaits = [](auto vary) {
        return BlendTree("Magnitude",
                         {{0, vary(IdleClip())}, {kWalkMagnitude, vary(WalkClip())}, {1, vary(RunClip())}});
    };
    AnimatorController walker;
    walker.State("Move", gaits(std::identity{})).SpeedFrom("SpeedMultiplier");
    walker.State("Carry", gaits(Carrying)).SpeedFrom("SpeedMultiplier");
    walker.State("Rest", SitClip({0, 0.14f, 0}));
    walker.State("Dance", DanceClip());
    // The order counts: Dancing comes before IsCarrying and that before IsResting, while the
    // transition without a condition stands last as the fallback.
    walker.FromAny().To("Dance").When("Dancing").Fade(kFadeSeconds);
    walker.FromAny().To("Carry").When("IsCarrying").Fade(kFadeSeconds);
    walker.FromAny().To("Rest").When("IsResting").Fade(kFadeSeconds);
    walker.FromAny().To("Move").Fade(kFadeSeconds);
    return walker;
}

} // namespace Game

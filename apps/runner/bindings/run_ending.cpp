/*
 * Plays the two endings of a run as routines that move the runner, wait for the show to finish and
 * then report the result to the level. Celebrating takes the gem count as the score, runs to the
 * platform's block for it and pays coins. Falling needs the hazard to be set first, as the landing
 * spot is worked out from it.
 */
#include "apps/runner/bindings/run_ending.h"

#include "apps/common/character/character_rig.h"
#include "apps/common/sound/studio_sounds.h"
#include "apps/runner/course/course.h"
#include "apps/runner/course/rewards.h"
#include "engine/tween/tweens.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/persist_manager.h"
#include "framework/managers/sound_manager.h"
#include "game_shell/components/camera_changer.h"
#include "game_shell/levels/level_manager.h"
#include "game_shell/runner/player.h"

namespace Game {
namespace {

constexpr Vec3 kFacingTheCamera{0, 170, 0};
constexpr float kTurnSeconds = 0.25f;
constexpr float kCheerSeconds = 1.7f;

/// How far the runner flies on into a hole, and how deep it ends up in the water.
constexpr float kFallReach = 1.8f;
constexpr float kWadingDepth = 0.9f;
constexpr float kFallSeconds = 0.5f;
constexpr float kSplashSeconds = 1;

/// Inside the hole, also for a runner who came in from the side or near its far end.
Vec3 LandingSpot(const BoxCollider& hole, Vec3 runner) {
    // Works in the hole's own space, where z runs along the road. Keeping only z puts the runner
    // in the middle across the hole. In a hole 4 m long, a runner at the near edge is at -2 and
    // lands at -0.2, while one further on is held back from the far end by the character's radius.
    const Transform& space = hole.GetTransform();
    const float along =
        std::min(space.InverseTransformPoint(runner).z + kFallReach, hole.Size().z / 2 - kCharacterRadius);
    return space.TransformPoint(kForward * along);
}

} // namespace

Routine RunEnding::CelebrateRoutine() {
    const Ref<Transform> runner = level->player->GetTransform();
    const auto score = static_cast<float>(GemPurse::Gems());
    platform->StartAction(runner, score);
    const auto destination = platform->CalculateDestinationExact(*runner, score);
    const Vec3 goal = destination.block->GetTransform().Position();
    // Only the first child turns, while the runner's own transform does the moving.
    LocalRotateTo(runner->Child(0), kNoRotation, kTurnSeconds);
    // Dividing distance by speed keeps the average pace the same for near and far blocks: 30 m at
    // a speed of 10 takes 3 seconds.
    co_await MoveTo(runner, goal, Distance(runner->Position(), goal) / destination.speed).With(Ease::OutSine);

    LocalRotateTo(runner->Child(0), kFacingTheCamera, kTurnSeconds);
    animator->Play("Cheer");
    confetti->Play();
    SoundManager::Instance()->PlaySound(Sounds::LevelUp());
    FeedbackManager::Instance()->GenerateHaptic(HapticType::Success);
    const int coins =
        RoundToInt(Rewards::Current().coinsPerPoint.Value() * static_cast<float>(destination.block->score));
    // Paid before the cheer is waited out, so a restart in the meantime does not cost the player
    // the coins.
    PersistManager::Instance()->EarnMoney(coins);
    purse->ShowPrize(coins);

    co_await Seconds(kCheerSeconds);
    if (!IsLeaving()) {
        level->OnLevelBeforeSuccess();
    }
}

Routine RunEnding::FallRoutine() {
    const Ref<Transform> runner = level->player->GetTransform();
    CameraChanger::Instance()->ChangeCam(CameraChanger::CamType::ZoneAvailable);
    animator->Play("Fall");
    LocalRotateTo(runner->Child(0), kFacingTheCamera, kFallSeconds);
    const Vec3 spot = LandingSpot(*hazard, runner->Position());
    MoveXTo(runner, spot.x, kFallSeconds);
    MoveZTo(runner, spot.z, kFallSeconds);
    // Only the drop eases in, as a fall gathers speed, while x and z move alongside for the same
    // time. It ends at -1.8 - 0.9 = -2.7.
    co_await MoveYTo(runner, kSeaLevel - kWadingDepth, kFallSeconds).With(Ease::InQuad);

    splash->Play();
    SoundManager::Instance()->PlaySound(Sounds::Failure());
    FeedbackManager::Instance()->GenerateHaptic(HapticType::Failure);

    co_await Seconds(kSplashSeconds);
    if (!IsLeaving()) {
        level->OnLevelBeforeFail();
    }
}

bool RunEnding::IsLeaving() {
    return LevelManager::Instance()->IsLoading();
}

} // namespace Game

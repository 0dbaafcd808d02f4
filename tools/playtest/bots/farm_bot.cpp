/*
 * Turns errands into walking and tapping, one frame at a time. Each call refreshes the survey,
 * replaces an errand that is no longer wanted, and then walks to its goal or taps its button
 * there. Two clocks per errand, for its whole length and for standing at the goal, catch a bot
 * that gets nowhere and send it aside.
 */
#include "tools/playtest/bots/farm_bot.h"

#include "apps/idle/level/farm_plan.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace Playtest::Farm {

namespace {

constexpr float kIdleSeconds = 0.25f;
constexpr float kLongestErrand = 25;
constexpr float kTolerance = 0.3f;

/// A zone acts once for each visit, so the bot walks out of it to try again.
Errand StepAside(Ref<Transform> avatar) {
    const Vec3 goal = Plan::kPlayerStart;
    // The start position is copied, so the errand ends once the avatar is 1.6 away from where it
    // gave up.
    return {goal, [avatar, from = avatar->Position()] { return Length(avatar->Position() - from) < 1.6f; }};
}

} // namespace

void FarmBot::Act(Hands& hands) {
    if (!_farm.Refresh()) {
        // Without a farm to read, an old errand could refer to things that are gone.
        _errand.reset();
        return hands.Lift();
    }
    if (!_errand || !_errand->isWanted()) {
        Begin(NextErrand(_farm));
    }
    if (_errand) {
        RunErrand(hands);
    } else {
        hands.Lift();
        hands.Wait(kIdleSeconds);
    }
}

void FarmBot::Begin(std::optional<Errand> errand) {
    _errand = std::move(errand);
    _errandSeconds = _standingSeconds = 0;
}

void FarmBot::RunErrand(Hands& hands) {
    Transform& avatar = _farm.player->GetTransform();
    _errandSeconds += Time::Delta();
    if (hands.WalkTo(avatar, _errand->goal, kTolerance)) {
        _standingSeconds += Time::Delta();
        // A successful tap ends the frame before the limits are checked.
        if (!_errand->button.empty() && hands.TapButton(_errand->button)) {
            return;
        }
    } else if (!hands.IsTouching()) {
        // A popup may cover the place where the finger would come down.
        hands.TapButton("Close");
    }
    if (_errandSeconds > kLongestErrand) {
        Log::Warning("The bot is stuck at {:.1f}, {:.1f}", avatar.Position().x, avatar.Position().z);
    }
    if (_standingSeconds > _errand->patience || _errandSeconds > kLongestErrand) {
        Begin(StepAside(avatar));
    }
}

} // namespace Playtest::Farm

/*
 * Plays the runner from the course data by moving one finger. Act goes by the level's state: wait
 * while loading, shop and then tap to start, steer during a run, and press the end buttons
 * afterwards. Run scores the lanes with WorthOf and drags the finger towards the best one. Until
 * the retry button has been tapped once, holes attract the bot instead of repelling it.
 */
#include "tools/playtest/bots/runner_bot.h"

#include "apps/runner/bindings/gem_purse.h"
#include "apps/runner/course/course.h"
#include "engine/spline/spline_follower.h"
#include "framework/settings/game_settings.h"
#include "game_shell/levels/level_manager.h"
#include "game_shell/runner/relative_follower.h"

namespace Playtest {
namespace {

using namespace Game;

/// How far ahead, in metres, it cares about things.
constexpr float kForesight = 7;
constexpr float kHoleWorth = 1000;
constexpr float kObstacleWorth = 10;
// Per metre of sideways distance: a lane 2 m away loses 0.2, too little to outweigh one gem but
// enough to settle a tie.
constexpr float kLaneChangeCost = 0.1f;
constexpr float kSwipeMetresPerSecond = 12;
constexpr float kLookSeconds = 0.8f;

/// What running in a lane from `at` on is worth, roughly in gems.
float WorthOf(const Course& course, int lane, float at, bool seeksHoles) {
    // The window reaches half a metre back: at 10 m, things between 9.5 and 17 m count.
    const auto isAhead = [at](float from, float to) { return from < at + kForesight && to > at - 0.5f; };
    float worth = 0;
    for (const Course::Hole& hole : course.holes) {
        if (hole.lane == lane && isAhead(hole.at, hole.at + hole.length)) {
            worth += seeksHoles ? kHoleWorth : -kHoleWorth;
        }
    }
    for (const Course::ObstacleSpot& spot : course.obstacles) {
        if (spot.lane == lane && isAhead(spot.at, spot.at)) {
            worth -= kObstacleWorth;
        }
    }
    for (const Course::GemRow& row : course.gems) {
        if (row.lane == lane && isAhead(row.at, row.End())) {
            // A row already under way counts double, so the bot does not leave it for an equal one
            // further on.
            worth += row.at < at ? 2 : 1;
        }
    }
    for (const Course::GateRow& row : course.gates) {
        if (isAhead(row.at, row.at)) {
            // Turns the lane's place across the road into a door index: with two doors, a share of
            // 0.25 gives 0 and 0.75 gives 1.
            const float share = LaneCenter(lane) / kRoadWidth + 0.5f;
            const DoorItem& door = row.doors[static_cast<std::size_t>(share * static_cast<float>(row.doors.size()))];
            const bool isBetweenDoors = lane == 0 && row.doors.size() == 2;
            worth += isBetweenDoors ? 0 : static_cast<float>(GemPurse::GemsBehind(door, GemPurse::Gems()));
        }
    }
    return worth;
}

} // namespace

void RunnerBot::Act(Hands& hands) {
    const auto levels = LevelManager::Instance();
    const auto level = levels->CurrentLevel();
    if (!level || levels->IsLoading()) {
        _hasShopped = false;
        hands.Wait(kLookSeconds);
    } else if (level->state == Level::State::Started) {
        Run(hands);
    } else if (level->state == Level::State::Loaded) {
        if (!Shop(hands)) {
            hands.Tap(hands.ScreenSize() / 2.0f);
        }
    } else if (hands.IsTouching()) {
        hands.Lift();
    } else if (hands.TapButton("TryAgain")) {
        _hasFailed = true;
    } else if (!hands.TapButton("Next")) {
        hands.Wait(kLookSeconds);
    }
}

bool RunnerBot::Shop(Hands& hands) {
    bool hasTapped = hands.TapButton("Buy") || hands.TapButton("Close");
    // Buying goes first, so the shop is closed only when no Buy button could be tapped.
    if (!hasTapped && !_hasShopped && LevelManager::Instance()->Money() > 0) {
        hasTapped = _hasShopped = hands.TapButton("OpenShop");
    }
    if (hasTapped) {
        hands.Wait(kLookSeconds);
    }
    return hasTapped;
}

void RunnerBot::Run(Hands& hands) {
    const Course& course = Course::Named(LevelManager::Instance()->CurrentLevelSceneName());
    const float at = FindComponent<SplineFollower>()->Position();
    const float across = FindComponent<RelativeFollower>()->GetTransform().LocalPosition().x;
    const int lane = std::ranges::max(kLanes, {}, [&](int candidate) {
        return WorthOf(course, candidate, at, !_hasFailed) - kLaneChangeCost * std::abs(LaneCenter(candidate) - across);
    });

    const Vec2 screen = hands.ScreenSize();
    if (hands.IsTouching()) {
        const float step = MoveTowards(across, LaneCenter(lane), kSwipeMetresPerSecond * Time::Delta()) - across;
        // Turns metres across the road into finger travel, which scales with the shorter side of
        // the screen.
        _finger.x += step / GameSettings::Current().relativeSwipeSensibility * std::min(screen.x, screen.y);
    } else {
        _finger = screen / 2.0f;
    }
    hands.Touch(_finger);
}

} // namespace Playtest

/*
 * Puts a level together from its course and connects the parts. The surroundings and the road come
 * first, then the runner's rig, whose RunEnding and GemPurse the prizes and dangers need for their
 * connections. Gates, bumps and gem changes go to the purse, while holes and the level's success
 * or failure go to the ending.
 */
#include "apps/runner/level/runner_level.h"

#include "apps/common/shell/level_scene.h"
#include "apps/runner/bindings/channels.h"
#include "apps/runner/level/obstacle_builder.h"
#include "apps/runner/level/prize_builder.h"
#include "apps/runner/level/road.h"
#include "apps/runner/level/runner_rig.h"
#include "apps/runner/level/seascape.h"
#include "framework/events/event_listener.h"
#include "game_shell/obstacles/obstacle_manager.h"

namespace Game {
namespace {

void AddDangers(Object& world, const Course& course, const SplinePath& path, Ref<RunEnding> ending) {
    const auto manager = world.Add<ObstacleManager>("Obstacles");
    manager->dontDestroy = false;
    for (const Course::ObstacleSpot& spot : course.obstacles) {
        const auto bump = AddTrackObstacle(manager->GetObject(), OnPath(path, spot.at, LaneCenter(spot.lane)), spot);
        bump->onEntered.Connect(bump, [] { GemPurse::OnBump(); });
    }
    for (const Course::Hole& hole : course.holes) {
        const auto hazard = AddHazard(world, course, path, hole);
        // The hole is noted before the failure is started, so that it is known by the time
        // RunEnding::Fall runs.
        hazard->onEntered.Connect(ending, [ending, hazard] {
            ending->hazard = hazard->GetComponent<BoxCollider>();
            LevelManager::Instance()->StartCurrentLevelBeforeFail();
        });
    }
}

void AddPrizes(Object& world, const Course& course, const SplinePath& path, Ref<GemPurse> purse) {
    AddGems(world, course, path);
    for (const Course::GateRow& row : course.gates) {
        for (const Ref<Door>& door : AddGateRow(world, OnPath(path, row.at), row)) {
            // The lambda keeps its own reference to the door, because the returned list is gone
            // after the loop. The item is read when the door is passed, not now.
            door->onPassed.Connect(purse, [door] { GemPurse::OnGatePassed(door->doorItem); });
        }
    }
}

} // namespace

void BuildRunnerLevel(Object& root, const Course& course) {
    const auto level = AddLevel(root, false);
    Object& world = level->GetObject();
    const SplinePath path = course.Path();

    AddSeascape(world, course.look, path);
    AddRoad(world, course, path);
    // Must come before the prizes and dangers. Its platform stays unset until the finish is added
    // below.
    const auto ending = AddRunnerRig(*level, course, path);
    const auto purse = ending->purse;
    AddPrizes(world, course, path, purse);
    AddDangers(world, course, path, ending);
    for (const float at : course.swingDoors) {
        AddSwingDoors(world, OnPath(path, at));
    }
    for (const float at : course.arches) {
        AddRainbow(world, OnPath(path, at));
    }
    // The road's last row is cut at this same length, so the line stands exactly where the road
    // ends.
    ending->platform = AddFinish(world, OnPath(path, path.Length()));

    const LevelEvents& events = level->levelEvents;
    // The purse is refilled on load and again after a purchase.
    Bind(events.onLevelLoad, purse, [] { GemPurse::Refill(); });
    Bind(RunnerChannels::UpgradeBought(), purse, [] { GemPurse::Refill(); });
    Bind(RunnerChannels::GemsChanged(), purse, &GemPurse::OnGemsChanged);
    Bind(events.onLevelFinished, purse, [purse] { purse->counter.root->SetActive(false); });
    Bind(events.onLevelBeforeSuccess, ending, &RunEnding::Celebrate);
    Bind(events.onLevelBeforeFail, ending, &RunEnding::Fall);
}

} // namespace Game

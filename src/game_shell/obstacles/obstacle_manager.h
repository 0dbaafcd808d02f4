#pragma once

#include <vector>

#include "framework/singleton/singleton.h"
#include "game_shell/obstacles/obstacle.h"

namespace Game {

/// Lists the obstacles that are in the loaded scenes when it starts.
class ObstacleManager final : public Singleton<ObstacleManager> {
public:
    std::vector<Ref<Obstacle>> obstacles;

private:
    void OnStart() override { obstacles = FindComponents<Obstacle>(); }
};

} // namespace Game

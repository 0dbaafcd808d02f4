#pragma once

#include <string>
#include <vector>

#include "game_shell/levels/level.h"
#include "tools/playtest/observer.h"

namespace Playtest {

/// Notes how each run ends. The game is finished once a level that was chosen at random is being run.
class RunnerObserver final : public Observer {
public:
    void Watch() override;
    bool IsFinished() const override;
    void AddTo(Engine::Json& report) const override;

private:
    /// "Lagoon won"
    std::vector<std::string> _results;
    Engine::Ref<Game::Level> _noted;
};

} // namespace Playtest

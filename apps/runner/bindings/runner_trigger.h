#pragma once

#include "game_shell/levels/level_manager.h"
#include "game_shell/tags.h"

namespace Game {

/// Reports the runner entering the trigger on its object while the level runs.
class RunnerTrigger final : public Component {
public:
    Signal<> onEntered;

private:
    void OnTriggerEnter(Collider& other) override {
        if (Tags::Has(other, Tags::kPlayer) && LevelManager::Instance()->IsLevelRunning()) {
            onEntered.Raise();
        }
    }
};

} // namespace Game

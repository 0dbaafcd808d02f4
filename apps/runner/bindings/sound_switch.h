#pragma once

#include "framework/managers/persist_manager.h"
#include "game_shell/components/audio_source_controller.h"

namespace Game {

/// Keeps the looping sound on its object in line with the player's sound setting.
class SoundSwitch final : public Component {
private:
    void OnUpdate() override {
        GetComponent<AudioSourceController>()->EnableSound(PersistManager::Instance()->SoundsEnabled());
    }
};

} // namespace Game

#pragma once

#include "arcade_idle/characters/character_brain_base.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The brain of a walker, whom the roads move.
class CustomerBrain final : public CharacterBrainBase {
public:
    void OnCharacterLevelUpgrade(const std::any& obj) override {}
};

} // namespace VeskStudio::ArcadeIdleSystem

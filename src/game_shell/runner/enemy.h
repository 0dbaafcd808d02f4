#pragma once

#include "framework/events/base_event.h"
#include "game_shell/prelude.h"

namespace Game {

struct EnemyEvents {
    Ref<VoidEvent> onEnemyDead;
    Ref<VoidEvent> onEnemyAttack;
    Ref<VoidEvent> onEnemyTakeDamage;
};

/// Holds an enemy's channels for games built on the runner template, which itself raises none of them.
class Enemy final : public Component {
public:
    EnemyEvents enemyEvents;
};

} // namespace Game

#pragma once

#include <any>

#include "salon/prelude.h"

namespace Game::Orchidia {

class Player;
class Worker;

/// Hears the stat-upgrade channel on behalf of all the workers, who share their levels: a purchase counts once.
class CharacterUpgradeListener final : public Component {
public:
    Ref<Player> mainPlayer;

    Ref<Player> GetMainPlayer() const { return mainPlayer; }
    /// Empty before the first hire.
    Ref<Worker> GetHeadOfWorker() const;

    /// Acts on a `StatUpgrade` for the workers, and ignores any other payload.
    void UpdateCharacterUpgradeItem(const std::any& payload) const;
};

} // namespace Game::Orchidia

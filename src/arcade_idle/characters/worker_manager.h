#pragma once

#include <any>

#include "arcade_idle/prelude.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Puts the bought characters into the level: those of earlier runs at its start, and each new one as it is bought.
class WorkerManager final : public Component {
public:
    /// After the buildings, so that a worker finds the storages of those that are already bought.
    static constexpr int kExecutionOrder = 10;

    Ref<Transform> spawnPoint;

    /// Passes over the records of characters that are no longer configured.
    void PrepareCharacters() const;
    /// For the inventory's channel.
    void OnCharacterBuy(const std::any& obj) const;

    void OnStart() override { PrepareCharacters(); }
};

} // namespace VeskStudio::ArcadeIdleSystem

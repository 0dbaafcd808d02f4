#pragma once

#include "arcade_idle/storages/input_storage.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Destroys whatever it is given. An item takes up a place for a few seconds.
class TrashStorage final : public InputStorage {
public:
    /// For a game's own use.
    std::vector<Ref<Currency>> protectedCurrencies;

    using InputStorage::AddItem;
    Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;
};

} // namespace VeskStudio::ArcadeIdleSystem

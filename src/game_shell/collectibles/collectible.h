#pragma once

#include <optional>

#include "game_shell/collectibles/collectible_item.h"

namespace Game {

/// A pick-up. The collider tagged "Player" takes it, once, and its value goes to the `CollectibleManager`.
class Collectible final : public Component {
public:
    CollectibleItem::Type type = CollectibleItem::Type::None;
    /// For games built on the template.
    CollectibleItem::FactorType factorType = CollectibleItem::FactorType::None;
    int valueOfCollectible = 0;
    /// The manager's entry for its type, from its start on.
    std::optional<CollectibleItem> collectableItem;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Game

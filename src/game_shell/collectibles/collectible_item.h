#pragma once

#include "engine/core/describe.h"
#include "engine/scene/template.h"
#include "game_shell/prelude.h"

namespace Game {

/// One kind of pick-up of a runner level.
struct CollectibleItem {
    enum class Type { None, CollectibleType1 };
    enum class FactorType { None, Positive, Negative };

    Type type = Type::None;
    FactorType factorType = FactorType::None;
    Template<> objectTemplate;
};

DESCRIBE_ENUM(CollectibleItem::Type, None, CollectibleType1)

namespace Collectibles {

/// How much of one kind has been picked up.
struct CurrencyItem {
    CollectibleItem::Type type = CollectibleItem::Type::None;
    int amount = 0;

    static void Describe(auto& type) {
        type.Field("type", &CurrencyItem::type);
        type.Field("amount", &CurrencyItem::amount);
    }
};

} // namespace Collectibles
} // namespace Game

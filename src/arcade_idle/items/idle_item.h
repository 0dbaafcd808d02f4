#pragma once

#include <concepts>
#include <map>
#include <string>

#include "arcade_idle/prelude.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The configuration of one thing in the game. Builders take one with `ItemNamed` and fill it; play only reads it.
class IdleItem : public Entity {
public:
    /// Its identity in saves and in remote configuration.
    std::string id;
    Sprite icon;
    /// What it looks like in the world: a piece of a currency, or a character.
    Template<> objectTemplate;
    std::string title;

protected:
    IdleItem() = default;
};

/// A kind of thing that is counted or carried: money, a raw material, a crafted good.
class Currency final : public IdleItem {};

/// The app's one item of this kind and id, made on first use.
template <std::derived_from<IdleItem> T>
Ref<T> ItemNamed(const std::string& id) {
    struct Catalogue {
        std::map<std::string, T> byId;
    };
    T& item = App::Current().Get<Catalogue>().byId[id];
    item.id = id;
    return item;
}

} // namespace VeskStudio::ArcadeIdleSystem

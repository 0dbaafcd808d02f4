/*
 * Gives each entity a slot and the slot's current generation. Retiring raises the generation,
 * which empties all references with the old number at once, and frees the slot for another entity.
 */
#include "engine/core/ref.h"

#include <string>
#include <vector>

#include "engine/core/type_names.h"

namespace Engine {

std::uint32_t* Detail::slotGenerations = nullptr;

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

} // namespace

Entity::Entity() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        // Generations start at 1 because 0 marks an empty id. Growing may move the array, so the
        // shared pointer is set again.
        slots.generations.push_back(1);
        Detail::slotGenerations = slots.generations.data();
    }
    _id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // The destructor comes here again after an early Retire, when the slot may already belong to
    // another entity.
    if (!_id.IsAlive()) {
        return;
    }
    Slots& slots = AllSlots();
    // A slot that has run out of generations is left unused rather than revive old references.
    if (++slots.generations[_id.slot] != 0) {
        slots.free.push_back(_id.slot);
    }
}

void Detail::ThrowEmptyRef(const std::type_info& pointerType) {
    const std::string name = FullTypeName(pointerType);
    throw EmptyRefError("Ref<" + name.substr(0, name.rfind('*')) + "> is empty");
}

} // namespace Engine

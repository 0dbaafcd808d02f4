/*
 * Calls one hook on its components in execution order. Each component stores its own index in the
 * list, so joining and leaving need no search. Leaving only empties the slot, and the next Run
 * closes the gaps and sorts before it calls anyone.
 */
#include "engine/scene/update_list.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Engine {

void SortByExecutionOrder(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return component->Type().executionOrder; };
    if (!std::ranges::is_sorted(components, {}, order)) {
        std::ranges::stable_sort(components, {}, order);
    }
}

void UpdateList::Add(Component& component) {
    if (component.Type().Has(_hook) && PlaceOf(component) < 0) {
        PlaceOf(component) = static_cast<int>(_components.size());
        _components.push_back(&component);
        _changed = true;
    }
}

void UpdateList::Remove(Component& component) {
    if (PlaceOf(component) >= 0) {
        // Erasing here would shift the components behind it under a loop that is running.
        _components[std::exchange(PlaceOf(component), -1)] = nullptr;
        _changed = true;
    }
}

void UpdateList::Run() {
    // Reset before the calls, so that changes made during them are tidied in the next run.
    if (std::exchange(_changed, false)) {
        Tidy();
    }
    switch (_hook) {
        case Hook::PhysicsStep: return CallEach<&Component::OnPhysicsStep>();
        case Hook::Update: return CallEach<&Component::OnUpdate>();
        default: return CallEach<&Component::OnLateUpdate>();
    }
}

void UpdateList::Tidy() {
    std::erase(_components, nullptr);
    SortByExecutionOrder(_components);
    for (int place = 0; Component * component : _components) {
        PlaceOf(*component) = place++;
    }
}

template <void (Component::*Call)()>
void UpdateList::CallEach() {
    // By index: a call may add components.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // Read at its turn: if A removes B from A, B, C, the slot is null and C follows.
        if (Component* component = _components[i]) {
            Guarded(*component, [component] { (component->*Call)(); });
        }
    }
}

} // namespace Engine

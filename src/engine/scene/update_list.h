#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Equals keep their order.
void SortByExecutionOrder(std::vector<Component*>& components);

/// The components that get one per-frame call: by execution order, then in the order they joined.
/// One that joins during a run is first called in the next.
class UpdateList {
public:
    explicit UpdateList(Hook hook) : _hook(hook) {}

    /// Ignores a component whose type does not override the call.
    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    int& PlaceOf(Component& component) const { return component._listPlaces[static_cast<int>(_hook)]; }
    void Tidy();
    template <void (Component::*Call)()>
    void CallEach();

    Hook _hook;
    /// Null where one has left.
    std::vector<Component*> _components;
    bool _changed = false;
};

} // namespace Engine

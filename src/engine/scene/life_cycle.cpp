/*
 * Takes components through creation, enabling, starting, updating and destruction, driven by app
 * phases and by changes to objects. A change first recomputes the active flags of a subtree, then
 * compares each affected component's flags with what it has already been told, so a repeated
 * request makes no second call. Newly enabled components wait in a queue for their start and join
 * the update lists from there. Destruction makes the last calls and retires the entity at once,
 * but parks its memory in `_destroyed` until `Flush` empties that list.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

/// Returns true, so that a walk goes on.
bool Append(const Object& object, std::vector<Component*>& list) {
    for (const auto& component : object.Components()) {
        list.push_back(component.get());
    }
    return true;
}

} // namespace

LifeCycle::LifeCycle(App& app) {
    app.On(Phase::Start, [this] { StartNewcomers(); });
    // The hook's numeric value is the index into `_updateLists`, so the first three hooks must
    // keep the order in which the header builds the array.
    app.On(Phase::BeforePhysics, [this] { _updateLists[static_cast<int>(Hook::PhysicsStep)].Run(); });
    app.On(Phase::Update, [this] { _updateLists[static_cast<int>(Hook::Update)].Run(); });
    app.On(Phase::LateUpdate, [this] { _updateLists[static_cast<int>(Hook::LateUpdate)].Run(); });
    app.On(Phase::Destruction, [this] { Flush(); });
}

LifeCycle::~LifeCycle() = default;

LifeCycle& LifeCycle::Current() {
    return App::Current().Get<LifeCycle>();
}

// All flags of the subtree are settled before the first component hears anything, so a handler
// sees the final state whichever component is called first. Objects whose flag did not change add
// no components.
void LifeCycle::Reconcile(Object& object) {
    Components affected;
    Propagate(object, affected);
    SortByExecutionOrder(affected);
    for (Component* component : affected) {
        Reconcile(*component);
    }
}

void LifeCycle::Reconcile(Component& component) {
    const Object& object = component.GetObject();
    if (object._active && !component._created && !component._destroyed) {
        // Set before the call, so that a nested `Reconcile` from inside `OnCreate` cannot create
        // the component twice.
        component._created = true;
        Guarded(component, [&] { component.OnCreate(); });
    }
    // Worked out after `OnCreate`, which may itself have changed the flags. A disabled component
    // on an active object is therefore created but not enabled.
    const bool shouldRun = object._active && component._enabled && !component._destroyed;
    if (shouldRun && !component._running) {
        Enable(component);
    } else if (!shouldRun && component._running) {
        Disable(component);
    }
    // Disabling only the component leaves its routines running; an inactive object stops them.
    if (!object._active) {
        component.StopAllRoutines();
    }
}

void LifeCycle::Reparented(Object& object) {
    const bool wasActive = object._active;
    Reconcile(object);
    // Components that this move has just woken get `OnEnable` from `Reconcile` instead of a parent
    // change.
    if (!wasActive) {
        return;
    }
    for (Component* component : ComponentsWithin(object, Inactive::Skip)) {
        if (component->_running) {
            Guarded(*component, [&] { component->OnParentChanged(); });
        }
    }
}

void LifeCycle::Doom(Object& object) {
    if (!std::exchange(object._doomed, true)) {
        _doomedObjects.emplace_back(object);
    }
}

void LifeCycle::Doom(Component& component) {
    // A component may be queued twice: the first entry retires it, and the second then reads as
    // empty in `Flush`.
    _doomedComponents.emplace_back(component);
}

// Setting `_dying` first makes a nested call return at once and makes `Propagate` count the object
// as inactive, so `Reconcile` disables the whole subtree before `Finish` makes the `OnDestroy`
// calls.
void LifeCycle::DestroyNow(Object& object) {
    if (std::exchange(object._dying, true) || !object.Id().IsAlive()) {
        return;
    }
    object._doomed = true;
    Reconcile(object);
    for (Component* component : ComponentsWithin(object, Inactive::Include)) {
        Finish(*component);
    }
    if (!object.Id().IsAlive()) {
        return; // One of those calls destroyed an ancestor, and this with it.
    }
    object._transform.Relink(nullptr);
    // The walk visits parents before children, so `_destroyed` receives them in that order.
    // Marking each one doomed and dying turns later requests to destroy it into no-ops.
    object.Walk(Inactive::Include, [this](Object& gone) {
        for (const auto& component : gone._components) {
            component->Retire();
        }
        gone._transform.Retire();
        gone.Retire();
        gone._doomed = gone._dying = true;
        _destroyed.emplace_back(&gone);
        return true;
    });
}

void LifeCycle::Flush() {
    // Handlers and destructors may doom or destroy more, hence the loop. Each list is swapped for
    // an empty one before it is walked, so additions cannot disturb the iteration.
    while (!_doomedComponents.empty() || !_doomedObjects.empty() || !_destroyed.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
        for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
        // Youngest first, so that a destructor still finds the objects above it.
        for (auto destroyed = std::exchange(_destroyed, {}); !destroyed.empty();) {
            // Popped one by one because a vector does not promise in which order it destroys its
            // elements.
            destroyed.pop_back();
        }
    }
}

void LifeCycle::Broadcast(const std::function<void(Component&)>& call) {
    Components hearers;
    Scenes::Current().Walk(Inactive::Skip, [&](Object& object) { return Append(object, hearers); });
    SortByExecutionOrder(hearers);
    for (Component* component : hearers) {
        // Tests `_created` rather than `_running`, so disabled components hear the call too.
        if (component->_created && !component->_destroyed) {
            Guarded(*component, [&] { call(*component); });
        }
    }
}

// Parents come before children, because a child's result reads its parent's fresh `_active`. If
// the flag stays as it was, nothing below can differ and the descent ends: switching on a child
// under an inactive parent goes from false to false and calls nobody.
void LifeCycle::Propagate(Object& object, Components& affected) {
    const Transform* parent = object._transform._parent;
    const bool active = object._activeSelf && !object._beingBuilt && !object._dying &&
                        (parent ? parent->GetObject()._active : object._rootOf != nullptr);
    if (std::exchange(object._active, active) == active) {
        return;
    }
    Append(object, affected);
    for (const Transform* child : object._transform._children) {
        Propagate(child->GetObject(), affected);
    }
}

LifeCycle::Components LifeCycle::ComponentsWithin(Object& object, Inactive inactive) {
    Components all;
    object.Walk(inactive, [&](Object& each) { return Append(each, all); });
    SortByExecutionOrder(all);
    return all;
}

void LifeCycle::Enable(Component& component) {
    component._running = true;
    // The first enabling queues the component for `OnStart`; a later one goes straight back to the
    // update lists.
    if (component._started) {
        JoinUpdateLists(component);
    } else {
        _unstarted.emplace_back(component);
    }
    Guarded(component, [&] { component.OnEnable(); });
}

void LifeCycle::Disable(Component& component) {
    // An entry in `_unstarted` is left there, since `StartNewcomers` checks `_running` before it
    // starts anything.
    component._running = false;
    for (UpdateList& list : _updateLists) {
        list.Remove(component);
    }
    Guarded(component, [&] { component.OnDisable(); });
}

void LifeCycle::JoinUpdateLists(Component& component) {
    for (UpdateList& list : _updateLists) {
        list.Add(component);
    }
}

void LifeCycle::StartNewcomers() {
    // Components enabled by an `OnStart` land in the fresh queue and start in the same phase.
    while (!_unstarted.empty()) {
        Components newcomers;
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (component) {
                newcomers.push_back(component.Get());
            }
        }
        SortByExecutionOrder(newcomers);
        for (Component* component : newcomers) {
            // `_running` is tested first, so a component disabled meanwhile keeps `_started` false
            // and is queued again when enabled. The exchange also filters a component that was
            // queued twice.
            if (component->_running && !std::exchange(component->_started, true)) {
                // Joining comes before the call, so that `Disable` can take the component out
                // again if `OnStart` switches it off. Joined afterwards, it would stay listed
                // while disabled.
                JoinUpdateLists(*component);
                Guarded(*component, [&] { component->OnStart(); });
            }
        }
    }
}

void LifeCycle::DestroyNow(Component& component) {
    Finish(component);
    component.Retire();
    Object& object = component.GetObject();
    const auto place = std::ranges::find(object._components, &component, &std::unique_ptr<Component>::get);
    // Ownership moves out first, so the erase drops an empty pointer and frees nothing yet.
    _destroyed.push_back(std::move(*place));
    object._components.erase(place);
}

void LifeCycle::Finish(Component& component) {
    // With this flag set, `Reconcile` can only disable, so `OnDisable` comes before `OnDestroy`
    // and a component that was never created gets neither.
    if (std::exchange(component._destroyed, true)) {
        return;
    }
    Reconcile(component);
    if (component._created) {
        Guarded(component, [&] { component.OnDestroy(); });
    }
    component.StopAllRoutines();
}

} // namespace Engine

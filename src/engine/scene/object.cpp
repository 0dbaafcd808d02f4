/*
 * Places objects in the hierarchy, attaches components to them and passes triggers and messages on
 * to those components. Paths and scenes are not stored but found by climbing the parent links.
 * Changes of activity and requests for destruction go to `LifeCycle`, which recomputes the flags
 * and makes the resulting calls.
 */
#include "engine/scene/object.h"

#include "engine/core/app.h"
#include "engine/core/scheduler.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

namespace Engine {

Object::Object(std::string name, const Placement& placement) : _name(std::move(name)), _activeSelf(placement.active) {
    // The transform is a member and not in `_components`, so it does not pass through `Adopt` and
    // gets its object and type here.
    _transform._object = this;
    _transform._type = &ComponentTypeOf<Transform>();
    _transform._localPosition = placement.at;
    _transform._localRotation = Euler(placement.turn);
    _transform._localScale = placement.scale;
}

Object::~Object() {
    while (!_components.empty()) {
        // Removes the last added first, while the object's other members still exist.
        _components.pop_back();
    }
}

Object& Object::Create(std::string name, const Placement& placement) {
    return Scenes::Current().Active().Root().AddChild(std::move(name), placement);
}

std::string Object::Path() const {
    const Ref<Transform> parent = _transform.Parent();
    return parent ? parent->GetObject().Path() + '/' + _name : _name;
}

Scene& Object::GetScene() const {
    if (_rootOf) {
        return *_rootOf;
    }
    // Destruction cuts only the topmost object loose. For a descendant the climb ends there, so
    // the error names that ancestor.
    if (!_transform._parent) {
        throw EmptyRefError(_name + " has been destroyed");
    }
    return _transform._parent->GetObject().GetScene();
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        LifeCycle::Current().Reconcile(*this);
    }
}

Object& Object::AddChild(std::string name, const Placement& placement) {
    if (!Id().IsAlive()) {
        throw EmptyRefError(_name + " has been destroyed");
    }
    // The hierarchy owns its objects; `LifeCycle` frees them.
    auto* child = new Object(std::move(name), placement);
    child->layer = layer;
    // Set directly, because a new child has no components that would need to be told.
    child->_active = _active && placement.active;
    child->_transform.Relink(&_transform);
    return *child;
}

Object& Object::BuildChild(std::string name, const Placement& placement, const std::function<void(Object&)>& build) {
    Object& child = AddChild(std::move(name), placement);
    // `AddChild` may have made the child active. Clearing `_active` keeps `Adopt` quiet, and
    // `_beingBuilt` keeps any `Propagate` during the build from setting it again.
    child._beingBuilt = true;
    child._active = false;
    try {
        build(child);
    } catch (...) {
        // The components never woke, so they go without an `OnDestroy`.
        child.DestroyNow();
        throw;
    }
    child._beingBuilt = false;
    LifeCycle::Current().Reconcile(child);
    return child;
}

void Object::SendTrigger(Hook hook, Collider& other) {
    // Goes by index with a fixed count, because a handler may add components and so reallocate the
    // vector. The newcomers miss this call.
    for (std::size_t i = 0, count = Hears(hook) ? _components.size() : 0; i < count; ++i) {
        Component& component = *_components[i];
        if (!component._running || !component.Type().Has(hook)) {
            continue;
        }
        Guarded(component, [&] {
            switch (hook) {
                case Hook::TriggerEnter: return component.OnTriggerEnter(other);
                case Hook::TriggerStay: return component.OnTriggerStay(other);
                default: return component.OnTriggerExit(other);
            }
        });
    }
}

bool Object::SendMessage(std::string_view method, const std::any& argument) {
    bool received = false;
    // `_active` is tested again each time, so a receiver that deactivates the object ends the
    // delivery.
    for (std::size_t i = 0, count = _components.size(); i < count && _active; ++i) {
        Component& component = *_components[i];
        if (const NamedMethod* found = component.Type().FindMethod(method)) {
            received = true;
            Guarded(component, [&] { found->call(component, argument); });
        }
    }
    return received;
}

void Object::KeepAcrossScenes() {
    _transform.SetParent(Scenes::Current().Kept().Root().GetTransform());
}

void Object::Destroy() {
    LifeCycle::Current().Doom(*this);
}

void Object::DestroyAfter(float delay) {
    App::Current().Get<Scheduler>().Call(*this, {.delay = delay}, [this] { Destroy(); });
}

void Object::DestroyNow() {
    LifeCycle::Current().DestroyNow(*this);
}

void Object::Adopt(Component* component, const ComponentType& type) {
    _components.emplace_back(component);
    component->_object = this;
    component->_type = &type;
    // The bits are not taken back when a component goes, so `Hears` may say yes too often;
    // `SendTrigger` therefore asks each type as well.
    _hooks |= type.hooks;
    if (_active) {
        LifeCycle::Current().Reconcile(*component);
    }
}

} // namespace Engine

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

class Scene;

/// Where a new object goes, relative to its parent.
struct Placement {
    Vec3 at = kZero;
    /// Euler angles.
    Vec3 turn = kZero;
    Vec3 scale = kOne;
    bool active = true;
};

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << (layer & 31);
}

/// A named thing in a scene: a transform, some components, and children.
class Object final : public Entity {
public:
    /// A new object at the top level of the active scene.
    static Object& Create(std::string name, const Placement& placement = {});
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Salon/Reception/Desk"
    std::string Path() const;
    Scene& GetScene() const;
    Transform& GetTransform() const { return _transform; }

    std::string tag;
    /// 0..31. A new child starts on its parent's layer.
    int layer = 0;

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself, under active parents, and no longer being built.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Adds an empty child.
    Object& AddChild(std::string name, const Placement& placement = {});
    /// Adds a child with one component: `area.Add<PurchaseZone>("Payment", {.at = spot})`.
    template <std::derived_from<Component> T>
    Ref<T> Add(std::string name, const Placement& placement = {}) {
        return AddChild(std::move(name), placement).AddComponent<T>();
    }
    /// Adds a child to a live object the way a scene is loaded: nothing in it wakes until `build` has returned.
    /// When `build` throws, the child is gone again.
    Object& BuildChild(std::string name, const Placement& placement, const std::function<void(Object&)>& build);

    /// On an active object, the component hears `OnCreate` and `OnEnable` before this returns.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        const Ref<T> ref = component;
        Adopt(component, ComponentTypeOf<T>());
        return ref;
    }

    /// The live list, in the order added, without the transform.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return _transform;
        }
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }
    /// Searches this object and then its descendants, depth first. `Skip` leaves out the descendants that are
    /// deactivated, so the search also works in something that is still being built.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Walk(inactive, [&](const Object& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        Walk(inactive, [&](const Object& object) {
            object.Collect(all);
            return true;
        });
        return all;
    }
    /// Searches this object and then its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Transform* at = &_transform; at; at = at->_parent) {
            if (const Ref<T> found = at->GetObject().GetComponent<T>()) {
                return found;
            }
        }
        return {};
    }

    /// Visits this object and its descendants in hierarchy order for as long as `visit` returns true, and says whether
    /// it got through. The visitor must leave the hierarchy alone.
    template <class Visitor>
    bool Walk(Inactive inactive, Visitor&& visit) const {
        if (!visit(_transform.GetObject())) {
            return false;
        }
        for (const Transform* child : _transform._children) {
            const Object& object = child->GetObject();
            if ((object._activeSelf || inactive == Inactive::Include) && !object.Walk(inactive, visit)) {
                return false;
            }
        }
        return true;
    }

    /// Whether any of its components overrides the hook.
    bool Hears(Hook hook) const { return (_hooks >> static_cast<int>(hook) & 1U) != 0; }
    /// Makes a trigger call on each enabled component that overrides it. For the physics.
    void SendTrigger(Hook hook, Collider& other);
    /// Calls the described method of that name on each component of an active object, and says whether one had it.
    /// Pass text as `std::string`. A failure, a wrong type of argument included, ends one receiver.
    bool SendMessage(std::string_view method, const std::any& argument = {});

    /// Moves the object to the top level of the scene that no load ever unloads.
    void KeepAcrossScenes();
    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// The same after `delay` seconds of game time.
    void DestroyAfter(float delay);
    /// The same now. References read as empty at once, but the memory stays good until the end of the frame.
    void DestroyNow();
    /// True once its destruction has been asked for.
    bool IsDoomed() const { return _doomed; }

private:
    friend class LifeCycle;
    friend class Scene;
    friend class Transform;

    Object(std::string name, const Placement& placement);

    void Adopt(Component* component, const ComponentType& type);

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        if constexpr (std::is_same_v<T, Transform>) {
            all.push_back(_transform);
        }
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                all.push_back(found);
            }
        }
    }

    mutable Transform _transform;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    /// Set on a scene's root only.
    Scene* _rootOf = nullptr;
    unsigned _hooks = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _beingBuilt = false;
    bool _doomed = false;
    bool _dying = false;
};

inline Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

template <class T>
Ref<T> Component::GetComponent() const {
    return _object->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren() const {
    return _object->GetComponentInChildren<T>();
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}

} // namespace Engine

#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"

namespace Engine {

class Collider;
class Object;
class Transform;

/// One behaviour of an object. Builders set its public fields; it does its own setting up in `OnCreate`, never in a
/// constructor. Include "engine/scene/object.h" to write one.
class Component : public Entity {
public:
    /// Types with a lower order hear each call first. Hide this constant to change it.
    static constexpr int kExecutionOrder = 0;

    Object& GetObject() const { return *_object; }
    inline Transform& GetTransform() const;
    const ComponentType& Type() const { return *_type; }

    /// The same searches as on the component's object.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren() const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }
    /// True from `OnCreate` on.
    bool IsCreated() const { return _created; }

    /// Removes this component from its object at the end of the frame.
    void DestroyComponent();

    /// Runs the routine's first step now. It ends when the object is deactivated, but not when only the component is
    /// disabled. On an inactive object this logs an error and starts nothing.
    Task StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls, in game time. They go on while the object is inactive, and end with the component.
    Task CallAfter(float delay, std::function<void()> call);
    Task CallEvery(float delay, float period, std::function<void()> call);
    /// The same for a described method. An unknown name throws.
    Task CallAfter(float delay, std::string_view method);
    Task CallEvery(float delay, float period, std::string_view method);
    /// Without a name: all of this component's delayed calls.
    void CancelCalls(std::string_view method = {});
    bool HasCalls(std::string_view method = {}) const;

    /// Once, when its object is first active, enabled or not. Its scene or template is whole by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` came. Everything that is destroyed with it can still be reached.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

    /// Its object, or one above it, has been put under another parent. Only while active and enabled.
    virtual void OnParentChanged() {}

    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnLowMemory() {}
    virtual void OnApplicationQuit() {}

private:
    friend class LifeCycle;
    friend class Object;
    friend class UpdateList;

    Object* _object = nullptr;
    const ComponentType* _type = nullptr;
    /// Its place in the list of each per-frame hook, or -1.
    int _listPlaces[3] = {-1, -1, -1};
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _started = false;
    bool _destroyed = false;
    bool _hasRoutines = false;
};

} // namespace Engine

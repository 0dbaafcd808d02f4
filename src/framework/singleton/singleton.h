#pragma once

#include <mutex>

#include "engine/scene/scenes.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// Base of the managers: one live `T` per app, reachable from anywhere on the main thread.
/// A manager that overrides `OnCreate` or `OnApplicationQuit` calls this one's too.
///
/// A lock of the type serialises the find-or-create. It does not make `Instance` safe from other threads: the
/// registration is one of the app's services, and searching the scenes, creating an object and telling whether a `Ref`
/// is empty are the engine's, and so the main thread's. Another thread posts its work to `App::MainThread()`.
template <class T>
class Singleton : public Component {
public:
    /// Whether the object survives scene loads once it has registered itself. Turn it off for a manager of one level.
    bool dontDestroy = true;

    /// The registered instance, else an active one from the loaded scenes, else a new one on an object named after
    /// the type. Empty only once the app is quitting and the instance is gone.
    static Ref<T> Instance() {
        const std::lock_guard lock(InstanceLock);
        Registration& registration = GetRegistration();
        if (!ExistingInstance() && !registration.isQuitting) {
            registration.instance = Object::Create(std::string(TypeName<T>())).template AddComponent<T>();
        }
        return registration.instance;
    }

    /// Like `Instance`, but never creates one: for use while things are being torn down.
    static Ref<T> ExistingInstance() {
        const std::lock_guard lock(InstanceLock);
        Registration& registration = GetRegistration();
        if (!registration.instance && !registration.isQuitting) {
            registration.instance = FindComponent<T>();
        }
        return registration.instance;
    }

    /// Registers this instance, or destroys its object when another is registered.
    void OnCreate() override {
        const std::lock_guard lock(InstanceLock);
        Ref<T>& instance = GetRegistration().instance;
        if (!instance) {
            instance = static_cast<T*>(this);
            if (dontDestroy) {
                GetObject().KeepAcrossScenes();
            }
        } else if (instance.Get() != this) {
            GetObject().Destroy();
        }
    }

    void OnApplicationQuit() override {
        const std::lock_guard lock(InstanceLock);
        GetRegistration().isQuitting = true;
    }

private:
    struct Registration {
        Ref<T> instance;
        bool isQuitting = false;
    };

    static Registration& GetRegistration() { return App::Current().Get<Registration>(); }

    /// Re-entrant: creating the instance runs its `OnCreate`, which may ask for it again.
    static inline std::recursive_mutex InstanceLock;
};

} // namespace VeskStudio

#pragma once

#include <mutex>

#include "engine/core/app.h"
#include "engine/core/type_names.h"
#include "engine/scene/scenes.h"

namespace TandrilSDK {

/// Base of the components of which an app has one. A second one destroys its own object.
///
/// `Instance` belongs to the main thread, as the component does: the registration is one of the app's services, and
/// searching the scenes, creating an object and telling whether a `Ref` is empty are the engine's. A lock of the type
/// serialises the find-or-create. Another thread, such as a native callback's, posts its work to `App::MainThread()`
/// and asks there.
template <class T>
class ComponentSingleton : public Component {
public:
    /// Whether the instance survives scene loads.
    bool dontDestroy = true;

    /// The registered instance, else one found in the scenes, else a new one on an object named after the type.
    /// Once the app is quitting it neither searches nor creates, and so may be empty.
    static Ref<T> Instance() {
        const std::lock_guard lock(InstanceLock);
        Registration& registration = Registered();
        if (!registration.instance && !registration.isQuitting) {
            const Ref<T> found = FindComponent<T>();
            registration.instance =
                found ? found : Object::Create(std::string(TypeName<T>())).template AddComponent<T>();
        }
        return registration.instance;
    }

    void OnCreate() override {
        const std::lock_guard lock(InstanceLock);
        Ref<T>& instance = Registered().instance;
        if (!instance) {
            instance = static_cast<T*>(this);
            if (dontDestroy) {
                GetObject().KeepAcrossScenes();
            }
        } else if (instance.Get() != this) {
            GetObject().Destroy();
            Log::Warning("Instance of {} already exists, not creating {}", FullTypeName(typeid(T)), GetObject().Name());
        }
    }

    void OnApplicationQuit() override {
        const std::lock_guard lock(InstanceLock);
        Registered().isQuitting = true;
    }

private:
    struct Registration {
        Ref<T> instance;
        bool isQuitting = false;
    };

    static Registration& Registered() { return App::Current().Get<Registration>(); }

    /// Re-entrant: creating the instance runs its `OnCreate`, which may ask for it again.
    static inline std::recursive_mutex InstanceLock;
};

} // namespace TandrilSDK

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/update_list.h"

namespace Engine {

class App;

/// Makes every life-cycle call, and frees what has been destroyed. Only the scene's own classes talk to it.
///
/// Any call may change anything, so each pass first lists the components concerned and then checks, for each in turn,
/// whether the call is still due. Their memory is safe meanwhile: nothing is freed before the end of the frame.
class LifeCycle {
public:
    explicit LifeCycle(App& app);
    ~LifeCycle();

    static LifeCycle& Current();

    /// Brings the object and all below it in line with their active flags and their parent.
    void Reconcile(Object& object);
    /// Brings one component in line with its enabled flag and its object.
    void Reconcile(Component& component);
    void Reparented(Object& object);

    void Doom(Object& object);
    void Doom(Component& component);
    void DestroyNow(Object& object);
    /// Destroys what is doomed, and frees what is destroyed.
    void Flush();

    /// Makes a call on every created component of an active object, by execution order.
    static void Broadcast(const std::function<void(Component&)>& call);

private:
    using Components = std::vector<Component*>;

    static void Propagate(Object& object, Components& affected);
    static Components ComponentsWithin(Object& object, Inactive inactive);

    void Enable(Component& component);
    void Disable(Component& component);
    void JoinUpdateLists(Component& component);
    void StartNewcomers();
    void DestroyNow(Component& component);
    void Finish(Component& component);

    std::array<UpdateList, 3> _updateLists{UpdateList(Hook::PhysicsStep), UpdateList(Hook::Update),
                                           UpdateList(Hook::LateUpdate)};
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Entity>> _destroyed;
};

} // namespace Engine

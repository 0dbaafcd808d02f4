#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace Engine {

namespace Detail {
struct SceneRequest;
}

/// A load or unload under way. Routines can await it; an empty one counts as done.
///
/// A held load waits for as long as some copy of this handle could still release it. When the last one is gone (its
/// routine was stopped, say) the load is dropped, so that it never blocks the loads behind it.
class SceneOperation {
public:
    SceneOperation() = default;
    explicit SceneOperation(std::shared_ptr<Detail::SceneRequest> request) : _request(std::move(request)) {}

    /// The progress at which a held load waits.
    static constexpr float kReadyToActivate = 0.9f;

    bool IsDone() const;
    float Progress() const;
    void HoldActivation() const;
    void AllowActivation() const;

private:
    std::shared_ptr<Detail::SceneRequest> _request;
};

/// A loaded scene. A `Ref<Scene>` reads as empty once it is unloaded.
class Scene final : public Entity {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    /// The holder of the top-level objects. It is no object of the game: nobody's `Parent()` and in no path.
    Object& Root() const { return *_root; }

    SceneOperation UnloadAsync();

private:
    friend class Scenes;

    /// Until then, nothing under the root is active.
    void Wake();
    void Clear();

    std::string _name;
    Ref<Object> _root;
};

} // namespace Engine

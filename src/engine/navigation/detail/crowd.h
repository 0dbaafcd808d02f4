#pragma once

#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/navigation/detail/avoidance.h"
#include "engine/navigation/detail/nav_mesh.h"

namespace Engine {
class NavAgent;
class NavSurface;
} // namespace Engine

namespace Engine::Detail {

/// The app's service that holds the baked meshes and moves the agents.
class Crowd {
public:
    explicit Crowd(App& app);
    static Crowd& Current() { return App::Current().Get<Crowd>(); }

    /// A null mesh takes the surface's mesh away.
    void SetMesh(const NavSurface& surface, std::unique_ptr<NavMesh> mesh);
    /// The one baked last; null when there is none.
    NavMesh* Mesh() const { return _meshes.empty() ? nullptr : _meshes.back().mesh.get(); }

    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }

private:
    struct Baked {
        const NavSurface* surface;
        std::unique_ptr<NavMesh> mesh;
    };

    void Update();

    std::vector<Baked> _meshes;
    /// The disabled ones too: somebody who stands in a queue is still walked round.
    std::vector<NavAgent*> _agents;
    std::vector<Pedestrian> _pedestrians;
};

} // namespace Engine::Detail

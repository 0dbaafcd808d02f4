/*
 * Moves the agents once per `Agents` phase in two passes: the first records where the active ones
 * are, the second lets each walk against that one shared record.
 */
#include "engine/navigation/detail/crowd.h"

#include "engine/navigation/detail/route.h"
#include "engine/navigation/nav_agent.h"

namespace Engine::Detail {

Crowd::Crowd(App& app) {
    app.On(Phase::Agents, [this] { Update(); });
}

void Crowd::SetMesh(const NavSurface& surface, std::unique_ptr<NavMesh> mesh) {
    // Routes are dropped before the mesh they may have been planned on is destroyed.
    for (NavAgent* agent : _agents) {
        agent->_route.reset();
    }
    // A rebaked surface moves to the back, where `Mesh` looks.
    std::erase_if(_meshes, [&](const Baked& baked) { return baked.surface == &surface; });
    if (mesh) {
        _meshes.push_back({&surface, std::move(mesh)});
    }
}

void Crowd::Update() {
    const float seconds = Time::Delta();
    if (seconds <= 0) {
        return;
    }
    _pedestrians.clear();
    for (const NavAgent* agent : _agents) {
        if (agent->GetObject().IsActive()) {
            _pedestrians.push_back({Flat(agent->GetTransform().Position()), Flat(agent->Velocity()), agent->radius});
        }
    }
    for (NavAgent* agent : _agents) {
        Guarded(agent, [&] { agent->Walk(seconds, _pedestrians); });
    }
}

} // namespace Engine::Detail

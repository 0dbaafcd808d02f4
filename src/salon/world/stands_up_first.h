#pragma once

#include "engine/navigation/nav_agent.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Holds its character's agent while the figure is away from its feet, in a seat or hopping out of one, so that it
/// neither turns nor walks off with the figure still over the seat.
class StandsUpFirst final : public Component {
public:
    Ref<NavAgent> agent;
    /// What the animation moves when the character sits. The character stands while it is at rest.
    Ref<Transform> figureBase;

private:
    void OnStart() override;
    void OnUpdate() override;

    float _speed = 0;
    float _angularSpeed = 0;
};

} // namespace Game::Orchidia

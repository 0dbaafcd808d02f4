#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/tween/tweens.h"
#include "salon/characters/character_animation_control.h"
#include "salon/core/salon_state.h"

namespace Game::Orchidia {

/// The seconds in which a character who has arrived turns, or slides onto its point.
inline constexpr float kSettleDuration = 0.25f;

/// Whether the agent is nearer to the point than its stopping distance. False without a point.
inline bool HasArrived(const NavAgent& agent, Ref<Transform> targetPoint) {
    return targetPoint && SquaredLength(targetPoint->Position() - agent.GetTransform().Position()) <
                              agent.stoppingDistance * agent.stoppingDistance;
}

/// Base of the states of a customer, a worker or the cashier, whose machine must not outlive it.
template <class Character>
class CharacterState : public SalonState {
public:
    CharacterState(Character& owner, StateOptions options)
        : SalonState(std::move(options)), owner(owner), animationControl(owner.animationControl), agent(owner.agent) {}

protected:
    Character& owner;
    const Ref<CharacterAnimationControl> animationControl;
    const Ref<NavAgent> agent;
};

/// Stands idle.
template <class Character>
class StandingState : public CharacterState<Character> {
public:
    using CharacterState<Character>::CharacterState;

    void OnEnter() override {
        SalonState::OnEnter();
        this->animationControl->Idle();
    }
};

/// Walks to the point that the character's router names on entry, and turns the way of that point on leaving.
template <class Character>
class WalkingState : public CharacterState<Character> {
public:
    using CharacterState<Character>::CharacterState;

    void OnEnter() override {
        SalonState::OnEnter();
        Animate();
        _targetPoint = this->owner.router->GetTargetPoint();
    }

    void OnLogic() override {
        SalonState::OnLogic();
        this->agent->SetDestination(_targetPoint->Position());
    }

    void OnExit() override {
        SalonState::OnExit();
        RotateTo(this->owner.GetTransform(), _targetPoint->Rotation(), kSettleDuration);
    }

private:
    virtual void Animate() { this->animationControl->Walking(); }

    Ref<Transform> _targetPoint;
};

} // namespace Game::Orchidia

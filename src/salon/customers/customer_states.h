#pragma once

#include "salon/characters/character_state.h"
#include "salon/customers/customer.h"

// The poses of a customer's states. What happens in them is up to `Customer`.

namespace Game::Orchidia {

using CustomerStateBase = CharacterState<Customer>;

/// Shows off its nails after a manicure.
class CustomerWalkingState final : public WalkingState<Customer> {
public:
    using WalkingState::WalkingState;

private:
    void Animate() override;
};

/// Sits or stands, as its chair has it.
class CustomerWaitingChairState final : public CustomerStateBase {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
};

/// Greets at the head of the queue, and stands idle otherwise.
class CustomerReceptionState final : public CustomerStateBase {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
    void OnExit() override;

private:
    Tween _greeting;
};

/// Takes the pose of its care.
class CustomerCareState final : public CustomerStateBase {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
};

/// Waves goodbye.
class CustomerDropStarState final : public CustomerStateBase {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
};

} // namespace Game::Orchidia

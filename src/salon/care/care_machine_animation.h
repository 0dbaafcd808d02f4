#pragma once

#include "engine/animation/animator.h"
#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Shows what a care machine is doing, with an animator, with particles, or with both.
class CareMachineAnimation final : public Component {
public:
    static constexpr char IdleKey[] = "Idle";
    static constexpr char InCareKey[] = "Care";
    static constexpr char WaitingKey[] = "Waiting";

    CareAnimateType type{};
    Ref<Animator> careMachineAnimator;
    Ref<Object> particle;

    void StartCare() const;
    void PauseCare() const { ShowParticle(false); }
    void CareCompleted() const { ShowParticle(false); }
    void CustomerWaiting() const { Trigger(WaitingKey); }
    void CustomerVacate() const { Trigger(IdleKey); }

private:
    void Trigger(std::string_view key) const;
    void ShowParticle(bool shown) const;
};

} // namespace Game::Orchidia

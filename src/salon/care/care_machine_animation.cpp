/*
 * Starts the visible side of a care: type Particle leaves the animator alone, type Animation
 * leaves the particle alone, and any other type uses both.
 */
#include "salon/care/care_machine_animation.h"

namespace Game::Orchidia {

void CareMachineAnimation::StartCare() const {
    Trigger(InCareKey);
    ShowParticle(true);
}

void CareMachineAnimation::Trigger(std::string_view key) const {
    if (type != CareAnimateType::Particle) {
        careMachineAnimator->SetTrigger(key);
    }
}

void CareMachineAnimation::ShowParticle(bool shown) const {
    if (type != CareAnimateType::Animation) {
        particle->SetActive(shown);
    }
}

} // namespace Game::Orchidia

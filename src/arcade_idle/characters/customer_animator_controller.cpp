/*
 * Feeds a walker's animator from its road: the pace at each physics step, the dance as stops are
 * reported.
 */
#include "arcade_idle/characters/customer_animator_controller.h"

#include "arcade_idle/roads/road_controller.h"
#include "engine/animation/animator.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr int kMagnitude = AnimatorId("Magnitude");
constexpr int kDancing = AnimatorId("Dancing");

} // namespace

void CustomerAnimatorController::OnPhysicsStep() {
    // With the default divisor of 10, a speed of 5 gives 0.5.
    animator->SetFloat(kMagnitude, roadController->splineController->speed / divideNumber);
}

void CustomerAnimatorController::Twerk(const std::any& obj) const {
    const auto* report = std::any_cast<RoadController::StopReport>(&obj);
    // Reports about other roads, and payloads of another type, are passed over.
    if (report && report->first == roadController) {
        animator->SetBool(kDancing, report->second);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem

/*
 * Casts a ray from the main camera through the first touch and clicks the area upgrade button it
 * hits. A finger that comes down while a UI element is selected is passed over.
 */
#include "salon/world/finger_tap_handler.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/events/event_system.h"
#include "salon/areas/area_upgrade_button.h"

namespace Game::Orchidia {
namespace {

constexpr float kReach = 250;

} // namespace

void FingerTapHandler::OnUpdate() {
    const auto touches = App::Current().Get<Input>().Touches();
    // `Began` marks the start of a touch, so holding the finger down does not click again.
    if (touches.empty() || touches.front().phase != TouchPhase::Began || EventSystem::IsUiElementSelected()) {
        return;
    }
    if (const auto hit = Physics::RayCast(_cam->ScreenPointToRay(touches.front().position), kReach, targetLayer)) {
        if (const auto button = hit->collider->GetComponent<AreaUpgradeButton>()) {
            button->OnClick();
        }
    }
}

} // namespace Game::Orchidia

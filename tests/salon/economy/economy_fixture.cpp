/*
 * Implements the steps that the tests of money, levels and pop-ups share: finding and tapping
 * elements, paying in zones, gaining levels and waiting for the salon to come to rest. They act
 * through the player's position and the screen input, and move the clock on themselves, so a test
 * can check the result right after the call.
 */
#include "tests/salon/economy/economy_fixture.h"

#include "salon/camera/camera_manager.h"
#include "salon/economy/currency_manager.h"
#include "salon/economy/player_level_manager.h"

namespace Game::Orchidia {

using namespace Testing;

int EconomyTest::Dollars() {
    return CurrencyManager::Instance()->GetAmount(CurrencyType::Dollar);
}

bool EconomyTest::IsSeen(Ref<Object> zone) {
    return zone->IsActive() && std::abs(zone->GetTransform().LocalScale().x - 1) < 1e-6f;
}

Ref<Object> EconomyTest::Shown(std::string_view path) {
    Ref<Object> found;
    Scenes::Current().Walk(Inactive::Skip, [&](Object& object) {
        // The name is compared first, so the full path is needed just for objects whose name fits.
        // Both tests together demand the whole last name: "Pick" does not find "ToPick".
        if (path.ends_with(object.Name()) && object.Path().ends_with(path)) {
            found = object;
        }
        return !found;
    });
    return found;
}

void EconomyTest::Settle() {
    // The fixed wait comes first because a show that has not begun yet would look like one that is
    // over.
    RunFor(4s);
    EXPECT_TRUE(RunUntil([] {
        const CameraManager& cameras = *CameraManager::Instance();
        return cameras.ActiveVirtualCamera() == cameras.initialCam && !cameras.brain->IsBlending();
    }));
}

void EconomyTest::GainLevels(int count) {
    for (int i = 0; i < count; ++i) {
        PlayerLevelManager::Instance()->CompletedLevel();
    }
}

void EconomyTest::PayAt(Ref<Object> zone) {
    // Works for an inactive zone too, since its transform is enough to stand there. Tests use this
    // to check that nothing is paid.
    StandIn(zone->GetTransform(), 1.5s);
    StepAway();
}

void EconomyTest::TapAt(Vec2 screenPoint) {
    host.input.Tap(screenPoint);
    RunFrames(3);
}

void EconomyTest::Tap(Ref<Object> element) {
    // The element must not be empty. The tap goes to its place on the screen, whether or not it is
    // still active.
    TapAt(RectOf(*element).ScreenRect().Center());
}

} // namespace Game::Orchidia

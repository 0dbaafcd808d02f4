/*
 * Checks which camera is live, and when, as shows are queued and permanent cameras are set and
 * undone. A small scene with two views is built with short, fixed timings, and LiveAfter moves the
 * clock on before it reads the brain's camera. What listeners hear about leaving and returning is
 * collected in order.
 */
#include <gmock/gmock.h>

#include "apps/salon/builders/camera_builder.h"
#include "tests/game_support/game_test.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;
using ::testing::ElementsAre;

class CameraManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Build([&](Object& root) {
            const CameraTiming timing{.transition = 1, .stay = 1, .levelUpTransition = 0.2f, .levelUpStay = 0.3f};
            cameras = AddCameras(root, root.GetTransform(), timing).manager;
            first = AddView(root, "First", {5, 0, 0});
            second = AddView(root, "Second", {-5, 0, 0});
        });
        CameraManager::OnCameraTransitionStateChange().Connect(cameras, [this](bool away) { told.push_back(away); });
        host.ForgetRecords();
    }

    // Times add up over the calls of a test: 1.9 s and then 0.4 s reads the camera at 2.3 s.
    Ref<VirtualCamera> LiveAfter(Duration time) {
        RunFor(time);
        return cameras->brain->LiveCamera();
    }

    Ref<CameraManager> cameras;
    Ref<VirtualCamera> first;
    Ref<VirtualCamera> second;
    std::vector<bool> told;
};

TEST_F(CameraManagerTest, ShowsPlayInTurnEachForItsOwnTimeAndCountAsOneAbsence) {
    cameras->AddCameraToQueue(first);
    // The last argument picks the level-up timing. The first show takes 1 + 1 = 2 s and the second
    // 0.2 + 0.3 = 0.5 s, so the initial camera is due at 2.5 s, between the readings at 2.3 s and
    // 2.7 s.
    cameras->AddCameraToQueue(second, {}, true);

    EXPECT_EQ(LiveAfter(1.9s), first);
    EXPECT_EQ(LiveAfter(0.4s), second);
    EXPECT_THAT(told, ElementsAre(true));
    EXPECT_EQ(LiveAfter(0.4s), cameras->initialCam);
    EXPECT_THAT(told, ElementsAre(true, false));
    EXPECT_EQ(host.audio.PlayedNames().size(), 3u);
}

TEST_F(CameraManagerTest, APermanentCameraStaysUntilItIsUndone) {
    cameras->SetPermanentCamera(first);
    EXPECT_EQ(LiveAfter(5s), first);

    cameras->TurnInitialCamera();
    EXPECT_EQ(LiveAfter(0.1s), cameras->initialCam);
    EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(CameraManagerTest, CamerasThatAShowCutOffCanBeSwitchedToAgain) {
    for (const auto& cam : {first, second}) {
        cameras->SetPermanentCamera(cam);
        // Queues a show without a camera. Once its 2 s are over the initial camera is live,
        // although a permanent one had been set before.
        cameras->AddCameraToQueue({});
        EXPECT_EQ(LiveAfter(2.1s), cameras->initialCam);
    }
    cameras->SetPermanentCamera(first);
    EXPECT_EQ(LiveAfter(0.1s), first);
}

} // namespace
} // namespace Game::Orchidia

/*
 * Makes a copy of the level's follower camera and shows or hides its view purely by priority, 100
 * when on and -100 when off.
 */
#include "arcade_idle/onboarding/onboarding_cam.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr int kOnPriority = 100;
constexpr int kOffPriority = -100;

} // namespace

void OnboardingCam::Init(const Game::LevelReferences& levelReferences) {
    _virtualCamera = levelReferences.followerCamTemplate.Instantiate(GetTransform(), {}, [](VirtualCamera& camera) {
        camera.GetObject().tag = "Untagged";
        camera.follow = nullptr;
        camera.SetPriority(kOffPriority);
    });
    // Copied once, so a later turn of the level's camera does not carry over.
    _virtualCamera->GetTransform().SetRotation(levelReferences.followerCamInGame->GetTransform().Rotation());
}

void OnboardingCam::SetTarget(bool on, Ref<Transform> t) const {
    _virtualCamera->follow = t;
    _virtualCamera->SetPriority(on ? kOnPriority : kOffPriority);
}

} // namespace VeskStudio::ArcadeIdleSystem

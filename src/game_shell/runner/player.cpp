/*
 * Drives the runner while the level runs, and reacts to what it touches. Each update first turns
 * the model by the first finger's movement, then glides the whole object after the relative
 * follower, so the turn is for show and does not steer. Triggers are told apart by their tags.
 */
#include "game_shell/runner/player.h"

#include "framework/settings/game_settings.h"
#include "framework/utilities/universal_input.h"
#include "game_shell/components/virtual_camera_shake.h"
#include "game_shell/levels/level_manager.h"
#include "game_shell/tags.h"

namespace Game::Play {
namespace {

constexpr float kStraighteningShare = 0.2f;
constexpr float kStraightDot = 0.999999f;
constexpr float kRestingFingerPixels = 0.1f;

constexpr float kShakeFrequency = 5;
constexpr float kShakeIntensity = 5;
constexpr float kShakeSeconds = 0.1f;

} // namespace

void Player::LevelFinish() {
    LevelManager::Instance()->StartCurrentLevelBeforeSuccess();
}

void Player::OnStart() {
    _childCharacterModel = GetTransform().Child(0);
}

void Player::OnUpdate() {
    if (LevelManager::Instance()->IsLevelRunning() && !_isThirdPersonMovement && !ignoreTranslate) {
        TurnModel();
        Follow();
    }
}

void Player::OnTriggerEnter(Collider& other) {
    if (Tags::Has(other, Tags::kObstacle)) {
        VirtualCameraShake::Instance()->ShakeCamera(kShakeFrequency, kShakeIntensity, kShakeSeconds);
    } else if (Tags::Has(other, Tags::kFinish) && !LevelManager::Instance()->CurrentLevel()->IsFinished()) {
        LevelFinish();
    }
}

void Player::TurnModel() {
    if (UniversalInput::TouchCount() == 0) {
        StraightenModel();
        return;
    }
    const Touch touch = UniversalInput::GetTouch(0);
    const float delta = touch.deltaPosition.x;
    if (touch.phase == TouchPhase::Moved) {
        // Only the sign of the swipe counts: at an angle of 20, a delta of 3 or of 300 pixels both
        // aim at 20 degrees, and -3 at -20.
        TurnModelTowards(Euler(0, delta >= 0 ? rotationAngle : -rotationAngle, 0), rotationSpeed);
    } else if (touch.phase == TouchPhase::Stationary) {
        // Compares with the delta of the last stationary frame, as moving frames do not store
        // theirs.
        if (std::abs(_lastDeltaPos - delta) < kRestingFingerPixels) {
            StraightenModel();
        }
        _lastDeltaPos = delta;
    }
}

void Player::TurnModelTowards(Quat target, float speed) const {
    // A share of the turn that is left, so it slows toward the end: a speed of 5 and a frame of
    // 0.02 seconds close a tenth of it.
    _childCharacterModel->SetLocalRotation(Slerp(_childCharacterModel->LocalRotation(), target, speed * Time::Delta()));
}

void Player::StraightenModel() const {
    // The dot product is 1 when the model is straight. Above the limit, within about 0.16 degrees,
    // it is left alone.
    if (glm::dot(_childCharacterModel->LocalRotation(), kNoRotation) <= kStraightDot) {
        TurnModelTowards(kNoRotation, rotationSpeed * kStraighteningShare);
    }
}

void Player::Follow() {
    Transform& transform = GetTransform();
    // SmoothDamp reads and updates the velocity, which must therefore outlive the call.
    transform.SetLocalPosition(SmoothDamp(transform.LocalPosition(), relativeFollower->LocalPosition(), _velocity,
                                          GameSettings::Current().playerFollowDelay, Time::Delta()));
}

} // namespace Game::Play

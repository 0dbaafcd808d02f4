#pragma once

#include "framework/events/base_event.h"
#include "game_shell/prelude.h"

namespace Game {

/// Hooks for games built on the runner template, which itself raises none of them.
struct PlayerEvents {
    Ref<VoidEvent> onPlayerDead;
    Ref<VoidEvent> onPlayerAttack;
    Ref<VoidEvent> onPlayerTakeDamage;
};

namespace Play {

/// The runner. While the level runs it glides after its relative follower and turns its model, its first child, the way
/// of the swipe. A trigger tagged "Obstacle" shakes the camera and ends nothing; one tagged "Finish" wins the level.
class Player final : public Component {
public:
    PlayerEvents playerEvents;
    /// The share of the turn that the model makes in a second.
    float rotationSpeed = 0;
    /// For games built on the template.
    float HP = 0;
    /// How far the model turns into a swipe, in degrees.
    float rotationAngle = 20;
    /// Neither turns nor follows.
    bool ignoreTranslate = false;
    /// Under the same parent as the player.
    Ref<Transform> relativeFollower;

    static void LevelFinish();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void TurnModel();
    void TurnModelTowards(Quat target, float speed) const;
    void StraightenModel() const;
    void Follow();

    Ref<Transform> _childCharacterModel;
    float _lastDeltaPos = 0;
    Vec3 _velocity = kZero;
    bool _isThirdPersonMovement = false;
};

} // namespace Play
} // namespace Game

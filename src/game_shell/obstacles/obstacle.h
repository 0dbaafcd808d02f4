#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "game_shell/prelude.h"

namespace Game {

/// Keeps a model swinging, travelling or spinning. Its `type` and `model` may be changed while it plays.
class Obstacle final : public Component {
public:
    /// `Both` is moving and rotating.
    enum class Type { Fixed, Oscillation, Moving, Rotating, Both };

    /// The model goes to its local origin first, and then round these local positions for ever.
    struct Moving {
        std::vector<Vec3> waypoints;
    };

    /// The model turns to 180 degrees about this world axis, over and over. Give it a shape that looks the same then.
    struct Rotating {
        enum class Angles { X, Y, Z };
        Angles angles = Angles::X;
    };

    /// The model swings between these degrees about its own z axis.
    struct Oscillation {
        float firstAngle = 0;
        float lastAngle = 0;
    };

    Type type = Type::Fixed;
    Ease easeType = Ease::Linear;
    /// The seconds of one leg or half turn; for an oscillation, its cycles per second.
    float speed = 0;
    Ref<Transform> model;
    Moving moving;
    Rotating rotating;
    Oscillation oscillation;

private:
    void OnStart() override { ApplyType(); }
    void OnUpdate() override;
    void OnDestroy() override { StopTweens(); }

    void ApplyType();
    void StopTweens() const;
    void Move();
    void HeadForNextWaypoint();
    void Rotate() const;
    void Oscillate() const;

    Vec3 _currentTargetPosition = kZero;
    Ref<Transform> _currentModel;
    Type _currentType = Type::Fixed;
};

DESCRIBE_ENUM(Obstacle::Type, Fixed, Oscillation, Moving, Rotating, Both)

} // namespace Game

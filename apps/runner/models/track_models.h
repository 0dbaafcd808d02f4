#pragma once

#include "apps/common/models/model.h"

// What stands on the road. Each faces the runner (-z), and stands on the origin unless it says otherwise.
namespace Game {

/// Centred.
Model GemModel();

/// A lane wide.
Model BarrierModel();
/// A block with a frown, for sliding across the road.
Model BumperModel();
inline constexpr float kSweeperReach = 1.5f;
/// A post with two arms along x.
Model SweeperModel();
/// A spiked spinning top.
Model SpinningTopModel();

inline constexpr float kPendulumHeight = 4.6f;
inline constexpr float kPendulumLength = 3.7f;
inline constexpr float kPendulumRadius = 0.65f;
/// Spans the road.
Model PendulumFrameModel();
/// Hangs from the origin.
Model PendulumModel();

inline constexpr float kGateHeight = 2.7f;
/// Both are white, for a material to colour.
Model GateFrameModel(float width);
Model GatePaneModel(float width);

inline constexpr Vec3 kSwingLeafSize{2.9f, 1.3f, 0.16f};
/// Reaches from its hinge on the origin along +x.
Model SwingLeafModel();
Model SwingPostModel();

/// These two span the road.
Model RainbowModel();
Model FinishModel();

inline constexpr float kScoreBlockLength = 2.4f;
/// Half of a score block, white. Its top is at the height of the road.
Model ScoreBoxModel();
/// The white walk between the halves.
Model ScoreWalkModel();

} // namespace Game

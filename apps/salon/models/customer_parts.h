#pragma once

#include "apps/common/models/model.h"

// What customers wear before, during and after their cares.
namespace Game::Orchidia {

inline constexpr int kTuftCount = 3;
inline constexpr int kMessyStyleCount = 3;

// On the head's joint.

/// One of the wild tufts that stick out of any hair style before a cut.
Model MessyTuft(int style, int tuft, Color hair);
/// Mud on hair and cheek, and a stray leaf.
Model Grime();
/// Cucumber slices on the eyes, under a towel turban.
Model SpaMask();

// On an arm's joint.

Model PlainNails(Color skin);
/// Long and glossy, with a bangle.
Model PaintedNails(Color polish);

/// On a leg's joint.
Model BareFoot(Color skin, Color polish);

} // namespace Game::Orchidia

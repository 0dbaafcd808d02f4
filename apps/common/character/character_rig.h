#pragma once

#include <array>

#include "apps/common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace Game {

/// The joints as clips name them, from the figure.
namespace Joint {
/// Moves the whole body without tilting it: into a seat, or up in a hop.
inline constexpr char kBase[] = "Base";
inline constexpr char kHips[] = "Base/Hips";
inline constexpr char kLeftLeg[] = "Base/Hips/LeftLeg";
inline constexpr char kRightLeg[] = "Base/Hips/RightLeg";
inline constexpr char kChest[] = "Base/Hips/Chest";
inline constexpr char kHead[] = "Base/Hips/Chest/Head";
inline constexpr char kLeftArm[] = "Base/Hips/Chest/LeftArm";
inline constexpr char kRightArm[] = "Base/Hips/Chest/RightArm";
} // namespace Joint

inline constexpr float kCharacterHeight = 1.5f;
inline constexpr float kCharacterRadius = 0.3f;
/// Also the length of a leg.
inline constexpr float kHipHeight = 0.42f;
/// From the shoulder to the middle of the hand.
inline constexpr float kArmLength = 0.35f;

/// The skeleton of every character: it stands on its origin and faces +z. Limbs hang along -y from their joints, and
/// the head's joint is at its centre. Pairs are left, then right.
struct CharacterRig {
    /// The top object, which carries the animator.
    Ref<Object> figure;
    /// Starts without a controller.
    Ref<Animator> animator;

    Ref<Object> chest;
    Ref<Object> head;
    std::array<Ref<Object>, 2> arms;
    std::array<Ref<Object>, 2> legs;

    /// For tools: with the arm held forward, +y is up and +z ahead.
    std::array<Ref<Object>, 2> hands;
    /// The bottom of a stack that is carried in the arms.
    Ref<Transform> handStack;
    /// The bottom of a stack that is carried on the back.
    Ref<Transform> backStack;
    /// For bubbles and bars: stays upright above the head, also when the body sits or lies away from the origin.
    Ref<Transform> overhead;
};

/// Adds a bare skeleton as the child "Figure".
CharacterRig AddRig(Object& parent);

} // namespace Game

/*
 * Builds the tree of empty joints that meshes hang on and clips drive. The child names must spell
 * the paths in Joint, which start below the figure because it carries the animator.
 */
#include "apps/common/character/character_rig.h"

namespace Game {
namespace {

/// Faces are seen from above, so heads rest tipped back a little.
constexpr float kChinUp = -12;

} // namespace

CharacterRig AddRig(Object& parent) {
    Object& figure = parent.AddChild("Figure");
    Object& base = figure.AddChild("Base");
    Object& hips = base.AddChild("Hips", {.at = {0, kHipHeight, 0}});
    Object& chest = hips.AddChild("Chest");

    // The two stacks and the overhead point hang from the base, so they follow a seat or a hop but
    // not the bounce of the hips or the lean of the chest.
    CharacterRig rig{
        .figure = figure,
        .chest = chest,
        .head = chest.AddChild("Head", {.at = {0, 0.72f, 0}, .turn = {kChinUp, 0, 0}}),
        .arms = {chest.AddChild("LeftArm", {.at = {-0.2f, 0.36f, 0}}),
                 chest.AddChild("RightArm", {.at = {0.2f, 0.36f, 0}})},
        .legs = {hips.AddChild("LeftLeg", {.at = {-0.1f, 0, 0}}), hips.AddChild("RightLeg", {.at = {0.1f, 0, 0}})},
        .handStack = base.AddChild("HandStack", {.at = {0, 0.68f, 0.6f}}).GetTransform(),
        .backStack = base.AddChild("BackStack", {.at = {0, 0.55f, -0.55f}}).GetTransform(),
        .overhead = base.AddChild("Overhead", {.at = {0, 2, 0}}).GetTransform(),
    };
    for (const int side : {0, 1}) {
        // This quarter turn cancels the -90 degrees of an arm held straight forward, which leaves
        // a tool upright.
        rig.hands[side] = rig.arms[side]->AddChild("Hand", {.at = {0, -kArmLength, 0}, .turn = {90, 0, 0}});
    }
    rig.animator = figure.AddComponent<Animator>();
    return rig;
}

} // namespace Game

/*
 * Checks the shared character in a running app: first the poses that its animator's flags lead to,
 * then the showing and hiding of a look part's pieces. Poses are read from the transforms of the
 * rig after half a second of running, while the look part is checked right after each switch.
 */
#include "apps/common/character/character.h"

#include "apps/common/character/character_clips.h"
#include "apps/common/character/look_part.h"
#include "tests/support/app_test.h"

namespace Game {
namespace {

using namespace Testing;
using CharacterTest = AppTest;

TEST_F(CharacterTest, AWalkerHoldsItsArmsOutOnlyWhileCarryingAndSitsDownToRest) {
    CharacterRig rig;
    Build([&](Object& root) { rig = AddCharacter(root, {}); });
    rig.animator->SetController(Shared<WalkerController>());
    const auto reach = [&] { return rig.hands[0]->GetTransform().Position().z; };

    rig.animator->SetBool("IsCarrying", true);
    RunFor(0.5s);
    // The limits of 0.8 and 0.2 arm lengths leave room for sway but keep the two poses clearly
    // apart.
    EXPECT_GT(reach(), kArmLength * 0.8f);

    rig.animator->SetBool("IsCarrying", false);
    RunFor(0.5s);
    EXPECT_LT(reach(), kArmLength * 0.2f);

    rig.animator->SetBool("IsResting", true);
    RunFor(0.5s);
    EXPECT_LT(rig.chest->GetTransform().Position().y, kHipHeight / 2);
}

TEST_F(CharacterTest, ALookPartSwitchesAllItsPiecesAlsoAfterItsWearerWasHidden) {
    std::vector<Ref<Object>> pieces;
    Ref<Object> part;
    Object& wearer = Build([&](Object& root) {
        const CharacterRig rig = AddRig(root);
        pieces = AddBody(rig, {});
        part = LookPart::Add(*rig.figure, "Body", pieces);
    });
    const auto shown = [&] {
        return std::ranges::count_if(pieces, [](Ref<Object> piece) { return piece->IsActive(); });
    };
    // Adding a look part hides its pieces until the part is switched on.
    EXPECT_EQ(shown(), 0);

    part->SetActive(true);
    EXPECT_EQ(shown(), std::ssize(pieces));

    // Hiding the wearer must not be taken for switching the part off, or the pieces would stay
    // hidden when the wearer returns.
    wearer.SetActive(false);
    wearer.SetActive(true);
    EXPECT_EQ(shown(), std::ssize(pieces));

    part->SetActive(false);
    EXPECT_EQ(shown(), 0);
}

} // namespace
} // namespace Game

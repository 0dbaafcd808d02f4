/*
 * Checks the doors a player meets: the arithmetic of a door's item, rows of doors of which one can
 * be passed, openers that drive an animator, a camera and a popup, and a hinged leaf that swings
 * shut. Apart from the arithmetic, the tests move tagged visitors into and out of triggers or
 * against colliders and read the state that this leaves behind.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "game_shell/doors/door.h"
#include "game_shell/doors/door_opener.h"
#include "game_shell/doors/hinge_door.h"
#include "tests/game_shell/track_test.h"

namespace Game {
namespace {

using namespace Testing;

TEST(DoorItemTest, EachOperationHasItsSignAndItsSum) {
    using enum OperationType;
    for (const auto& [operation, text, result] :
         {std::tuple{Add, "+2", 7.0f}, {Subtract, "-2", 3}, {Multiply, "x2", 5}, {Divide, "/2", 2.5f}}) {
        const DoorItem item{.operation = operation, .factor = 2};
        EXPECT_EQ(item.SignedFactor(), text);
        EXPECT_EQ(item.CalculateMath(5), result) << text;
        // Zero stays zero under every operation listed, Add included, where a bare sum would give
        // 2.
        EXPECT_EQ(item.CalculateMath(0), 0) << text;
    }
}

class DoorTest : public TrackTest {
protected:
    static Ref<Door> AddDoor(Vec3 at) {
        Object& object = AddTrigger(Object::Create("Row"), at);
        const auto door = object.AddComponent<Door>();
        // The operation is left at its default, which is why the door shows "+1.5" for this
        // factor.
        door->doorItem = {.factor = 1.5f, .title = "Gems"};
        door->objRenderer = object.AddComponent<MeshRenderer>();
        // The two materials have the same content but are separate objects, so comparing the
        // pointers tells which one the door has chosen.
        door->positiveMaterial = Material::Create({});
        door->negativeMaterial = Material::Create({});
        door->titleText = object.Add<WorldText>("Title");
        door->operationText = object.Add<WorldText>("Operation");
        return door;
    }

    static Ref<Popup> AddPopup() {
        Ref<Popup> popup;
        Build([&](Object& root) {
            popup = root.AddComponent<Popup>();
            popup->overlay = AddImage(root, "Overlay", Region::Fill(), {});
            popup->popupContent = RectOf(AddElement(root, "Content", Region::Fill()));
        });
        return popup;
    }
};

TEST_F(DoorTest, ARowIsPassedOnceAndOnlyByThePlayer) {
    const auto left = AddDoor(kZero);
    const auto right = AddDoor({3, 0, 0});
    // The doors must know each other in both directions, since passing one marks the neighbours it
    // lists as triggered.
    left->neighbourDoors = {right};
    right->neighbourDoors = {left};
    std::string passed;
    left->onPassed.Connect(left, [&] { passed += 'L'; });
    right->onPassed.Connect(right, [&] { passed += 'R'; });

    Put(AddVisitor(Tags::kObstacle), kZero);
    EXPECT_FALSE(left->isTriggered);
    const Object& player = AddVisitor(Tags::kPlayer);
    // The player goes through the right door first and then into the left one, which must stay
    // silent because the right one has already used up the row.
    Put(player, {3, 0, 0});
    Put(player, kZero);
    EXPECT_EQ(passed, "R");
    EXPECT_TRUE(left->isTriggered);
}

TEST_F(DoorTest, ItShowsItsTypeAndResetsToTheFirst) {
    const auto door = AddDoor(kZero);
    RunFrames();
    door->SetType(DoorType::Negative);
    EXPECT_EQ(door->objRenderer->material, door->negativeMaterial);
    EXPECT_EQ(door->titleText->text, "Gems");
    EXPECT_EQ(door->operationText->text, "+1.5");
    // The door was never given a type before Negative, so going back to the positive material
    // shows that Positive is the one it starts with.
    door->Reset();
    EXPECT_EQ(door->objRenderer->material, door->positiveMaterial);
}

TEST_F(DoorTest, AnOpenerShowsWhatItsTypeSaysWhileTheIdlePlayerIsInside) {
    using enum DoorOpener::OpenerType;
    Object& object = AddTrigger(Object::Create("Office"), kZero);
    const auto animator = object.AddComponent<Animator>();
    const auto opener = object.AddComponent<DoorOpener>();
    opener->animationType = DoorOpener::AnimationType::Type2;
    opener->uiType = DoorOpener::UIType::UpgradeUI;
    opener->upgradeUI = AddPopup();
    opener->target = object.AddChild("Desk").GetTransform();
    opener->lookerCamera = object.Add<VirtualCamera>("Looker");
    // Starts at the value that the opener returns to when the player leaves, so the checks on the
    // priority hold from the first case on.
    opener->lookerCamera->SetPriority(-100);
    opener->brain = FindObject("Camera")->AddComponent<CameraBrain>();

    // The ordinary player does not open the door. The flag for the animation type is set all the
    // same, as it does not depend on the idle player being inside.
    Put(AddVisitor(Tags::kPlayer), kZero);
    EXPECT_TRUE(animator->GetBool("Type2"));
    EXPECT_FALSE(animator->GetBool("Open"));

    const Object& player = AddVisitor(Tags::kIdlePlayer);
    // The two types with a camera raise its priority to 100, even when the target is inactive. The
    // popup needs both the last type and an active target, hence the two rows that differ just in
    // that.
    for (const auto& [type, hasTarget, priority, showsPopup] : {std::tuple{AnimatedOnly, true, -100, false},
                                                                {Custom, true, -100, false},
                                                                {AnimatedWithCam, true, 100, false},
                                                                {AnimatedWithCamAndUI, false, 100, false},
                                                                {AnimatedWithCamAndUI, true, 100, true}}) {
        opener->openerType = type;
        opener->target->GetObject().SetActive(hasTarget);
        Put(player, kZero);
        EXPECT_TRUE(animator->GetBool("Open"));
        EXPECT_EQ(opener->lookerCamera->Priority(), priority);
        EXPECT_EQ(opener->upgradeUI->state == Popup::State::Showing, showsPopup);

        // The player leaves before the next case, so that each one begins with a closed door, a
        // lowered camera and a hidden popup.
        Put(player, kAway);
        EXPECT_FALSE(animator->GetBool("Open"));
        EXPECT_EQ(opener->lookerCamera->Priority(), -100);
        EXPECT_EQ(opener->upgradeUI->state, Popup::State::Hidden);
    }
    EXPECT_EQ(opener->brain->defaultBlend.seconds, 0.5f);
}

TEST_F(DoorTest, AHingeDoorThatWasPushedOpenSwingsShut) {
    Object& leaf = Object::Create("Leaf");
    leaf.AddComponent<RigidBody>()->useGravity = false;
    // The box is 2 wide and its centre is moved 1 to the right, so the leaf reaches from its
    // origin to x = 2 and turns about its edge, not its middle.
    leaf.AddComponent<BoxCollider>(Vec3{2, 2, 0.1f}, kRight);
    const auto hinge = leaf.AddComponent<HingeJoint>();
    hinge->axis = kUp;
    hinge->useMotor = true;
    hinge->motor.force = 20;
    leaf.AddComponent<HingeDoor>();

    const Object& player = AddVisitor(Tags::kPlayer);
    // The player walks in steps of 0.1 from z = -1 to z = 2.4, straight through the closed leaf.
    // At the end its centre is about 2.8 from the leaf's origin, beyond the leaf's reach, which
    // leaves room to swing back.
    for (int step = -10; step < 25; ++step) {
        Put(player, {1.4f, 0, 0.1f * static_cast<float>(step)});
    }
    // The angle's sign depends on the side the leaf is pushed to, so its size is what counts.
    EXPECT_GT(std::abs(hinge->Angle()), 20);
    RunFor(5s);
    EXPECT_LT(std::abs(hinge->Angle()), 1);
}

} // namespace
} // namespace Game

/*
 * Plays the main onboarding against a mill, a hand-worked machine and a shed, and checks the saved
 * step index, the arrows, the camera and the joystick. The fixture builds the scene in a fixed
 * order, because the cameras follow the carrier and the steps refer to the carrier's stack. Tests
 * then raise the events of the game themselves and read the outcome from the persisted index and
 * from what the live camera follows. Other tests reboot between two openings to see what a stored
 * game resumes with, or run camera tours with the steps switched off.
 */
#include "arcade_idle/onboarding/onboarding.h"

#include <limits>

#include "arcade_idle/buildings/producer.h"
#include "arcade_idle/buildings/tile_machine.h"
#include "arcade_idle/onboarding/on_boarding_control.h"
#include "framework/managers/input_manager.h"
#include "framework/managers/persist_manager.h"
#include "tests/arcade_idle/yard_fixture.h"

namespace Testing {
namespace {

using namespace OnboardingSteps;

class OnboardingTest : public YardFixture {
protected:
    /// The seven steps, around a mill, a machine that the test works by hand, and a shed to put up for sale.
    void Open(bool hasSteps = true) {
        AddCarrier();
        Build([&](Object& root) {
            AddCameras(root);
            onboarding = root.Add<Onboarding>("Onboarding");
            onboarding->subscriptionDisabled = !hasSteps;
            AddItems(root);
            AddSteps(root);
        });
        RunFrames(2);
    }

    static int Step() { return PersistManager::Instance()->OnboardingIndex(); }
    static bool HasJoystick() { return InputManager::Instance()->joystick->IsEnabled(); }
    // Tells where the player is looking: the carrier's transform in normal play, the target of the
    // visit during a tour.
    Ref<Transform> InView() const { return cameraBrain->LiveCamera()->follow; }

    Ref<Onboarding> onboarding;
    Ref<OnboardingCamController> tours;
    Ref<CameraBrain> cameraBrain;
    Ref<TileMachine> machine;
    Ref<Building> shed;

private:
    void AddCameras(Object& root) {
        cameraBrain = Camera::Main()->GetObject().AddComponent<CameraBrain>();
        cameraBrain->defaultBlend.seconds = 0.5f;
        const auto references = root.AddComponent<Game::LevelReferences>();
        references->cameraBrain = cameraBrain;
        references->playerTransform = brain->GetTransform();
        references->followerCamTemplate = {"Cam", [](Object& made) { return made.AddComponent<VirtualCamera>(); }};
        references->followerCamInGame = root.Add<VirtualCamera>("PlayerCam");
        references->followerCamInGame->follow = brain->GetTransform();
    }

    void AddItems(Object& root) {
        const auto items = onboarding->items = root.AddComponent<OnboardingItems>();
        tours = items->camController = root.Add<OnboardingCamController>("Tours");
        tours->cameras = {root.Add<OnboardingCam>("A"), root.Add<OnboardingCam>("B")};
        items->playerArrow = root.Add<OnboardingPlayerArrow>("PlayerArrow");
        items->showArrow = root.Add<OnboardingShowArrow>("ShowArrow");
    }

    void AddSteps(Object& root) {
        OnboardingSubscription& sub = onboarding->sub;
        sub.playerStacker = stack;
        sub.follower = root.Add<Game::TransformFollower>("Follower");
        sub.producer = root.Add<Producer>("Mill");
        Furnish(*sub.producer, mill);
        sub.producer->outputStorage = root.Add<OutputStorage>("Logs");
        sub.producer->resourcesSpawnPoint = root.GetTransform();

        sub.tileMachine = machine = root.Add<TileMachine>("Saw");
        Furnish(*machine, ItemNamed<BuildingItem>("saw"));
        // Both this price and that of the shed are far above the 101 coins a test earns at most,
        // so neither gets bought along the way.
        machine->buildingItem->cost.amount = 500;
        machine->inputStorage = root.Add<InputStorage>("In");
        machine->outputStorage = root.Add<OutputStorage>("Out");
        machine->inputStorage->capacity = machine->outputStorage->capacity = 5;

        shed = root.Add<Building>("Shed");
        Furnish(*shed, ItemNamed<BuildingItem>("shed"));
        shed->buildingItem->cost.amount = 500;
        // Not yet for sale. Making it available is the last thing the onboarding does, so the
        // tests use this flag to see whether the ending ran.
        shed->isAvailable = false;
        sub.availableBuildings = {shed};
        sub.onboardingCompletedObjects = {root.AddChild("Shop")};

        // The order of this list gives the step numbers: the first id is step 0 and the last is
        // step 6. The indices used below and in the tests depend on it.
        for (const char* id : {kMoneyShowAndProducer1, kProducer1, kProducerShow, kProducerItemTake,
                               kTileMachineUnlocked, kTileMachineItemTake, kTakeItemFromTileOutput}) {
            sub.mainOnboardings.emplace_back().id = id;
        }
        sub.mainOnboardings[1].playerArrow = sub.mainOnboardings[1].showArrow = sub.producer->GetTransform();
        // Step 5 shows something and then waits, so the camera stays until an event of the game
        // releases it.
        sub.mainOnboardings[5].showData = {{.target = sub.follower->GetTransform(), .waitForEvent = true}};
    }
};

TEST_F(OnboardingTest, EachStepAdvancesOnceOnItsOwnEvent) {
    Open();
    const auto mill = onboarding->sub.producer;
    const auto shop = onboarding->sub.onboardingCompletedObjects[0];
    int finishes = 0;
    onboarding->onboardingFinished.Connect(onboarding, [&] { ++finishes; });
    EXPECT_FALSE(shop->IsActive());

    // The first step needs 100 coins: 99 leave it at 0 and the next coin moves it to 1. One more
    // coin must not move it again.
    IdleInventory::EarnMoney(99);
    EXPECT_EQ(Step(), 0);
    IdleInventory::EarnMoney(1);
    IdleInventory::EarnMoney(1);
    RunFrames();
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(Near(onboarding->items->playerArrow->GetTransform().Forward(), -kRight));
    // The arrow hovers one unit above the mill, the target that step 1 was given.
    EXPECT_TRUE(Near(onboarding->items->showArrow->GetTransform().Position(), mill->GetTransform().Position() + kUp));

    PutCarrierAt(mill->dropZone->GetTransform().Position());
    ASSERT_TRUE(RunUntil([] { return Step() == 2; }, 2s));
    // The mill was just bought, so raising its event again must change nothing.
    mill->onUnlocked.Raise();
    Load(woodItem, 1);
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(onboarding->items->showArrow->GetObject().IsActive());
    // One log was not enough to finish step 2, but three more are.
    Load(woodItem, 3);
    EXPECT_EQ(Step(), 3);
    machine->onUnlocked.Raise();
    // The repeated event checks that a step stops listening once it is done; otherwise the index
    // would jump to 5.
    machine->onUnlocked.Raise();
    EXPECT_EQ(Step(), 4);
    // Several deliveries and a fresh load follow one another, yet the index may rise by one, from
    // 4 to 5.
    machine->inputStorage->AddItem(woodItem.Instantiate());
    machine->inputStorage->AddItem(woodItem.Instantiate());
    Load(woodItem, 1);
    RunFor(3s);
    EXPECT_EQ(Step(), 5);

    const auto product = plankItem.Instantiate();
    // The machine is not running, so the test plays its part: it takes a log out, announces the
    // product and later puts it in the output.
    machine->inputStorage->TakeLastItem();
    machine->onItemCrafted.Raise(product);
    RunFrames();
    // The camera follows the product itself, and keeps to it until the product reaches the output
    // storage.
    EXPECT_EQ(InView(), &product->GetTransform());
    machine->outputStorage->AddItem(product);
    RunFrames(2);
    EXPECT_EQ(InView(), &brain->GetTransform());

    Load(plankItem, 3);
    // Step 6 is the last one, so the index ends there and does not go on to 7. The shop opens at
    // once, while the shed follows within a second.
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(shop->IsActive());
    EXPECT_FALSE(shed->isAvailable);
    RunFor(1s);
    EXPECT_TRUE(shed->isAvailable);
}

TEST_F(OnboardingTest, ASavedGameGoesOnPastWhatIsAlreadyDone) {
    // A mill that was bought in an earlier session makes the coin step and the purchase step
    // pointless, so the opening goes straight to step 2.
    const auto bought = std::make_shared<BuildingPersistData>(true, true, mill);
    IdleInventory::SaveData(bought, bought->id);
    RebootAfterKill();
    Open();
    EXPECT_EQ(Step(), 2);

    // An index of 6 counts as done when the scene opens. The shed is not for sale yet at that
    // point, and the reboot cuts that ending off, so the following launch has to make up for it.
    PersistManager::Instance()->SetOnboardingIndex(6);
    RebootAfterKill();
    Open();
    EXPECT_TRUE(PersistManager::Instance()->IsOnboardingDone());
    EXPECT_FALSE(shed->isAvailable);

    RebootAfterKill();
    Open();
    EXPECT_TRUE(shed->isAvailable) << "although its tour was cut short";
}

TEST_F(OnboardingTest, ToursWaitTheirTurnPauseForTheirEventAndGiveTheJoystickBack) {
    Open(false);
    const Ref<Transform> first = shed->GetTransform();
    const Ref<Transform> second = machine->GetTransform();
    int encores = 0;
    // Both groups start with a view that waits for its event, and Main goes on to a second target
    // that does not wait.
    tours->data = {tours->GetDefaultCameraShowGroup({{first, 0, true}, {second}}, 1, {}, true, "Main"),
                   tours->GetDefaultCameraShowGroup({{first, 0, true}}, 1, [&] { ++encores; }, false, "Encore")};
    // Encore is asked for twice while Main is showing, but its callback may run once. An id
    // without a group is ignored.
    for (const char* id : {"Main", "Encore", "Encore", "Unknown"}) {
        tours->StartOnboarding(id);
    }
    tours->ResumeOnBoardingShowing("Unknown");
    tours->ResumeOnBoardingShowing("Encore");
    // 5 s is far longer than a view lasts, so it is the missing event that holds the camera.
    // Resuming another id must not release Main.
    RunFor(5s);
    EXPECT_EQ(InView(), first);
    EXPECT_FALSE(HasJoystick());

    tours->ResumeOnBoardingShowing("Main");
    RunFor(1s);
    EXPECT_EQ(InView(), second);
    RunFor(1s);
    EXPECT_TRUE(HasJoystick());
    // Encore was resumed before its turn came, and needs no further call to finish.
    RunFor(5s);
    EXPECT_EQ(encores, 1);
    EXPECT_EQ(InView(), &brain->GetTransform());
}

TEST_F(OnboardingTest, SkippingEndsTheTourAndTheListening) {
    Open();
    onboarding->StartIdleOnboarding(shed->GetTransform(), 9, true, true, 2, true);
    RunFor(1s);
    onboarding->FinishMainOnboardingEditor();
    // The same 100 coins would move a listening onboarding to step 1, so an index of 0 shows that
    // it no longer listens.
    IdleInventory::EarnMoney(100);
    RunFrames();
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(HasJoystick() && shed->isAvailable);
    EXPECT_EQ(InView(), &brain->GetTransform());
    EXPECT_FALSE(onboarding->items->playerArrow->GetObject().IsActive());
}

TEST_F(OnboardingTest, TheCountOfFinishedSectionsNeverWrapsAround) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Starts at the largest int, where one more would overflow, so the count has to stay where it
    // is.
    PersistManager::Instance()->SetOnboardingDoneNumber(kMost);
    Object::Create("Player").tag = Tags::kIdlePlayer;
    const auto control = Object::Create("Sections").AddComponent<OnBoardingControl>();
    RunFrames();
    control->OnboardingDone();
    EXPECT_EQ(PersistManager::Instance()->OnboardingDoneNumber(), kMost);
}

TEST_F(OnboardingTest, SwitchesItselfOffInALevelWithoutReferences) {
    // The component sits on the root itself, so switching itself off shows as an inactive root.
    const Object& root =
        Build([](Object& made) { made.AddComponent<Onboarding>()->items = made.AddComponent<OnboardingItems>(); });
    EXPECT_FALSE(root.IsActiveSelf());
}

} // namespace
} // namespace Testing

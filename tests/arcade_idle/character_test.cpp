/*
 * Runs the player and hired workers through simulated frames and checks where they walk, what they
 * carry and what survives a reboot. OpenAgency lays the floor and ties a worker template and a
 * manager to the inventory's events, so that a purchase ends as a WorkerAI in the scene. Player
 * tests call AddCarrier and read the shared `brain` and `stack`; worker tests call OpenAgency
 * before Hire. Effects need frames to show, so the order of setup, waiting and checking matters.
 */
#include "arcade_idle/buildings/producer.h"
#include "arcade_idle/characters/worker_ai.h"
#include "arcade_idle/characters/worker_manager.h"
#include "arcade_idle/storages/currency_storage.h"
#include "arcade_idle/storages/trash_storage.h"
#include "engine/camera/camera.h"
#include "engine/feedback/effects.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/rigid_body.h"
#include "framework/events/event_listener.h"
#include "framework/managers/input_manager.h"
#include "tests/arcade_idle/yard_fixture.h"

namespace Testing {
namespace {

class CharacterTest : public YardFixture {
protected:
    // The box is 1 thick and centred at -0.5, so its top lies at height 0, where the storages and
    // characters stand.
    static void AddGround() {
        Build([](Object& root) {
            root.AddComponent<BoxCollider>(Vec3{40, 1, 40}, Vec3{0, -0.5f, 0});
            root.AddComponent<NavSurface>();
        });
    }

    /// Has porters start at `spawnPoint`, now and whenever one is hired.
    void OpenAgency(Vec3 spawnPoint = kZero) {
        AddGround();
        // Must be set before the manager is built: workers saved by an earlier run appear when the
        // manager starts, with no new purchase to trigger them.
        porter->objectTemplate = {"Porter", [this](Object& root) {
                                      const auto worker = root.AddComponent<WorkerAI>();
                                      worker->idleStack = Embody(worker, porter, CharacterType::AI);
                                      worker->navMeshAgent = root.AddComponent<NavAgent>();
                                      worker->sleepingParticle = root.AddChild("Zzz");
                                      Bind(IdleInventory::Events()->onBuildingUnlock, worker,
                                           &WorkerAI::OnBuildingUnlocked);
                                  }};
        Build([&](Object& root) {
            const auto manager = root.Add<WorkerManager>("Agency", {.at = spawnPoint});
            manager->spawnPoint = manager->GetTransform();
            Bind(IdleInventory::Events()->onCharacterBuy, manager, &WorkerManager::OnCharacterBuy);
        });
        RunFrames(2);
    }

    // Needs OpenAgency first, since the purchase is announced on onCharacterBuy and the manager
    // bound there makes the worker. The last argument makes the hire free. The result relies on
    // the newest worker coming last in the list.
    Ref<WorkerAI> Hire() {
        IdleInventory::BuyWorker(IdleInventory::GetCharacterData(porter), 0, true);
        RunFrames(2);
        return FindComponents<WorkerAI>().back();
    }
};

TEST_F(CharacterTest, TheJoystickMovesThePlayerAlongTheCamerasViewInEveryMode) {
    using enum PlayerBrain::MovementType;
    AddGround();
    // With a yaw of 90 the view points along +X, so a stick pushed up must move the player that
    // way.
    Camera::Main()->GetTransform().SetEulerAngles({50, 90, 0});
    const Vec2 centre = host.screen.size * Vec2{0.5f, 0.4f};
    host.input.Touch(centre);
    RunFrames(2);
    host.input.Touch(centre + Vec2{0, InputManager::Instance()->joystick->radius / 2});
    RunFrames(2);

    // The stick is held at half its radius for all rows. Direct movement ignores that and goes at
    // full speed, hence 1; a player that may not move reports 0.
    const struct {
        PlayerBrain::MovementType mode;
        bool isDirect;
        bool canMove;
        float magnitude;
    } kWalks[] = {{Rigidbody, false, true, 0.5f},
                  {Translate, false, true, 0.5f},
                  {NavmeshAgent, false, true, 0.5f},
                  {Translate, true, true, 1},
                  {Translate, false, false, 0}};
    for (const auto& walk : kWalks) {
        SCOPED_TRACE(&walk - kWalks);
        AddCarrier([&] {
            brain->movementType = walk.mode;
            brain->isDirectMovement = walk.isDirect;
            brain->canMove = walk.canMove;
        });
        RunFor(1s);
        // The base speed is 6, so one second covers 3 units at magnitude 0.5 and 6 units at
        // magnitude 1.
        EXPECT_TRUE(Near(brain->GetTransform().Position(), {6 * walk.magnitude, 0, 0}, 0.15f));
        EXPECT_TRUE(Near(brain->GetTransform().Forward(), walk.canMove ? kRight : kForward, 0.01f));
        EXPECT_NEAR(brain->GetCharacterAnimator()->GetFloat("Magnitude"), walk.magnitude, 0.01f);
    }
}

TEST_F(CharacterTest, ThePlayerSpeedsUpWithItsOwnUpgradesOnly) {
    AddCarrier();
    // Porter and player share the same speed track, so the player has to compare the character
    // itself to stay at 6 here.
    IdleInventory::UpgradeCharacterLevel(porter, 0, CharacterUpgradeType::MovementSpeed, true);
    EXPECT_EQ(brain->forwardSpeed, 6);
    IdleInventory::UpgradeCharacterLevel(you, 0, CharacterUpgradeType::MovementSpeed, true);
    EXPECT_EQ(brain->forwardSpeed, 7);
    EXPECT_FLOAT_EQ(brain->GetCharacterAnimator()->GetFloat(CharacterAnimationParams::SpeedMultiplier), 1.155f);
}

TEST_F(CharacterTest, TheCollectSoundRisesWithTheStack) {
    AddStorage<OutputStorage>(kZero, woodItem, 6);
    AddCarrier([&] {
        Object& root = brain->GetObject();
        brain->GetCharacter()->feedbacks = root.AddComponent<FeedbackPlayer>();
        brain->GetCharacter()->feedbacks->Add<AudioEffect>(root.AddComponent<AudioSource>());
    });
    RunFor(2s);
    EXPECT_FLOAT_EQ(brain->GetCharacter()->audioSource->pitch, 1.75f);
    stack->TakeLastItem(wood);
    RunFrames();
    EXPECT_FLOAT_EQ(brain->GetCharacter()->audioSource->pitch, 2);
}

TEST_F(CharacterTest, AWorkerHaulsFromTheFullestStorageToTheEmptiestAndThenSleeps) {
    const auto few = AddStorage<OutputStorage>({-5, 0, 0}, woodItem, 3);
    const auto many = AddStorage<OutputStorage>({5, 0, 0}, woodItem, 5);
    const auto stocked = AddStorage<InputStorage>({0, 0, 5}, woodItem, 1, 3);
    const auto bare = AddStorage<InputStorage>({0, 0, -5}, woodItem, 0, 4);
    const auto pile = AddStorage<CurrencyStorage>({5, 0, 5}, billItem, 9);
    AddStorage<TrashStorage>({-5, 0, -5}, woodItem, 0);
    // With 9 pieces this would be the fullest source and head the visits if inactive storages
    // counted. It is hidden after the hire, when the worker is already running.
    const auto hidden = AddStorage<OutputStorage>({-5, 0, 5}, woodItem, 9);
    OpenAgency();
    const auto worker = Hire();
    hidden->GetObject().SetActive(false);

    std::vector<Ref<Storage>> visits;
    RunFrames(2);
    ASSERT_TRUE(RunUntil([&] {
        // This is evaluated over and over during the walk, so a target is noted when it differs
        // from the last one.
        if (const auto target = worker->CurrentStorage(); target && (visits.empty() || visits.back() != target)) {
            visits.push_back(target);
        }
        return worker->CurrentState() == AIStates::Sleeping;
    }));
    EXPECT_EQ(visits, (std::vector<Ref<Storage>>{many, few, bare, stocked}));
    RunFor(1s);
    // The outputs give 5 + 3 = 8 pieces, while the inputs have room for 4 + 2 = 6, so the worker
    // falls asleep still holding 2.
    EXPECT_EQ(worker->idleStack->CurrentCapacity(), 2);
    EXPECT_TRUE(worker->sleepingParticle->IsActive());
    EXPECT_EQ(pile->itemCount, 9);
}

TEST_F(CharacterTest, AWorkerLearnsOfANewBuildingAndStopsWhenSomeoneEmptiesIt) {
    OpenAgency();
    const auto worker = Hire();
    // At a speed of 3.5 the worker covers about 3.5 units in the second below, so it is still on
    // its way when the item is taken.
    const auto storage = AddStorage<OutputStorage>({15, 0, 0}, woodItem, 1);
    const auto producer = AddBuilding<Producer>([&](Producer& made) { made.outputStorage = storage; });
    EXPECT_EQ(worker->CurrentState(), AIStates::Sleeping);

    IdleInventory::OnBuildingUnlock(producer);
    RunFor(1s);
    EXPECT_FALSE(worker->sleepingParticle->IsActive());
    EXPECT_GT(worker->GetCharacterAnimator()->GetFloat("Magnitude"), 3);

    storage->TakeLastItem();
    RunFrames(3);
    const Vec3 bed = worker->GetTransform().Position();
    RunFor(1s);
    EXPECT_TRUE(Near(worker->GetTransform().Position(), bed));
}

TEST_F(CharacterTest, HiredWorkersComeBackAtTheirUpgradedSpeedUnlessNoLongerConfigured) {
    OpenAgency();
    Hire();
    const auto worker = Hire();
    EXPECT_EQ(worker->navMeshAgent->speed, 3.5f);
    IdleInventory::UpgradeCharacterLevel(porter, 0, CharacterUpgradeType::MovementSpeed, true);
    EXPECT_EQ(worker->navMeshAgent->speed, 7);

    Reboot();
    OpenAgency({4, 0, 2});
    const auto workers = FindComponents<WorkerAI>();
    ASSERT_EQ(workers.size(), 2U);
    EXPECT_EQ(workers[0]->navMeshAgent->speed, 7);
    EXPECT_TRUE(Near(workers[0]->GetTransform().Position(), {4, 0, 2}, 0.1f));

    // Both hires are still in the save, but must not return without a porter in the catalogue. The
    // lambda reads `you` when it runs, so it gets the item made for that boot.
    configure = [this](IdleReferences& references) { references.characters = {you}; };
    Reboot();
    OpenAgency();
    EXPECT_FALSE(FindComponent<WorkerAI>());
}

} // namespace
} // namespace Testing

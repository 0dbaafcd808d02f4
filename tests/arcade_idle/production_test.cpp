/*
 * Runs producers, crafters and conveyors and counts what lies in their storages as time passes.
 * The fixture sets up each machine before it starts and then feeds logs through the storage
 * itself. From there a producer makes items from nothing, a crafter turns logs into planks at one
 * point, and a conveyor carries them along a spline whose events trigger the change and the drop.
 * Most checks are about limits: full outputs, busy slots, missing attendants and buildings that
 * are not open yet.
 */
#include "arcade_idle/buildings/crafter.h"
#include "arcade_idle/buildings/tile_machine.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/output_storage.h"
#include "engine/graphics/mesh_renderer.h"
#include "framework/events/event_listener.h"
#include "framework/managers/persist_manager.h"
#include "game_shell/components/audio_source_controller.h"
#include "tests/arcade_idle/building_fixture.h"

namespace Testing {
namespace {

class ProductionTest : public BuildingFixture {
protected:
    static void Equip(Producer& producer) {
        producer.isUnlocked = true;
        producer.outputStorage = producer.GetObject().Add<OutputStorage>("Output", {.at = kRight});
        producer.resourcesSpawnPoint = producer.GetObject().AddChild("Spawn").GetTransform();
        // Passes level upgrades from the inventory on to this producer, so that one that is
        // already running hears of them.
        Bind(IdleInventory::Events()->onBuildingLevelUpgrade, &producer, &Producer::OnBuildingLevelUpgrade);
    }

    Ref<Crafter> AddCrafter(int logs, bool needsAttendant) {
        const auto crafter = AddBuilding<Crafter>([&](Crafter& made) {
            Equip(made);
            made.inputStorage = made.GetObject().Add<InputStorage>("Input");
            made.craftingPoint = made.resourcesSpawnPoint;
            // The exit is a separate point above the crafting point. A finished item waits there
            // while the output is full.
            made.exitPoint = made.resourcesSpawnPoint->GetObject().AddChild("Exit", {.at = kUp}).GetTransform();
            made.waitZone = AddWaitZone(made);
            made.hasMandatoryWaitZone = needsAttendant;
        });
        Feed(*crafter->inputStorage, logs);
        return crafter;
    }

    /// Its belt takes 4 s, and changes the item halfway.
    Ref<TileMachine> AddConveyor(int logs, int slotCount, int outputCapacity) {
        const auto conveyor = AddBuilding<TileMachine>([&](TileMachine& made) {
            Object& root = made.GetObject();
            made.isUnlocked = true;
            made.yieldResourceItem = plankItem;
            made.inputStorage = root.Add<InputStorage>("Input");
            // The capacity equals the number of logs fed below, so all of them fit.
            made.inputStorage->SetFields(wood, logs);
            made.outputStorage = root.Add<OutputStorage>("Output");
            made.outputStorage->SetFields(plank, outputCapacity);
            made.tileRenderer = root.Add<MeshRenderer>("Belt");
            made.tileOffsetSpeed = 0.7f;
            made.audioSourceController = root.Add<Game::AudioSourceController>("Hum");
            const auto path = root.Add<Spline>("Path");
            path->AddPoint(kZero);
            // Keeps the middle point, since the slots have to tell it from the others when an
            // event arrives.
            const auto saw = path->AddPoint({2.5f, 0, 0});
            path->AddPoint({5, 0, 0});
            for (int i = 0; i < slotCount; ++i) {
                const auto slot = made.slots.emplace_back(root.Add<MachineSlot>("Slot"));
                const auto follower = slot->splineController = slot->GetObject().AddComponent<SplineFollower>();
                follower->spline = path;
                // The two connections drive a slot: the saw point turns the log into a plank and
                // the end of the path hands it to the output. Without them an item would ride
                // along unchanged and never be let go.
                follower->onEndReached.Connect(slot, &MachineSlot::DropToOutputStorage);
                follower->onControlPointReached.Connect(slot, [slot, saw](const SplineMoveEvent& event) {
                    if (event.controlPoint == saw) {
                        slot->CraftItem();
                    }
                });
            }
        });
        Feed(*conveyor->inputStorage, logs);
        return conveyor;
    }

    void Feed(Storage& storage, int logs) const {
        for (int i = 0; i < logs; ++i) {
            storage.AddItem(woodItem.Instantiate());
        }
    }

    // Takes the item out of the storage first and then destroys it, so the storage is not left
    // holding a dead item.
    static void TakeAway(Storage& storage) { storage.TakeFirstItem()->GetObject().Destroy(); }
};

TEST_F(ProductionTest, AProducerFillsItsStorageAndTakesUpgradesAtOnce) {
    mill->produceItem.amount = 2;
    mill->upgrades[BuildingUpgradeType::OutputCapacity] = Track({{0, 9}});
    const auto producer = AddBuilding<Producer>(Equip);
    const OutputStorage& output = *producer->outputStorage;
    RunFor(1.8s);
    EXPECT_EQ(output.itemCount, 2);
    // Batches of 2 go into 5 places, so the count runs 2, 4, 5 and the last batch is cut to one
    // item.
    RunFor(5s);
    EXPECT_EQ(output.itemCount, 5);
    EXPECT_EQ(output.items.back()->currency, wood);

    IdleInventory::EarnMoney(10);
    producer->UpgradeLevel(BuildingUpgradeType::ProduceDuration);
    producer->UpgradeLevel(BuildingUpgradeType::OutputCapacity);
    // Both upgrades reach the running producer: 5 + 2 + 2 = 9 in 1.7 s, whereas the first 1.8 s
    // brought a single batch.
    RunFor(1.7s);
    EXPECT_EQ(output.itemCount, 9);
}

TEST_F(ProductionTest, AProducerWorksOnlyOnceItIsBoughtAndOpen) {
    // With rounds this short, a producer that started too early would show it at once.
    mill->produceDuration = 0.05f;
    const auto producer = AddBuilding<Producer>([](Producer& made) {
        Equip(made);
        // Has to come after Equip, which unlocks the producer.
        made.isUnlocked = false;
    });
    RunFor(1s);
    IdleInventory::EarnMoney(100);
    StepInto(producer->dropZone);
    ASSERT_TRUE(RunUntil([&] { return Part(producer, "Hut").IsActive(); }, 2s));
    // The hut is visible before the building counts as open, so no item may exist at this moment.
    EXPECT_FALSE(producer->GetComponentInChildren<ResourceItem>());
    RunFor(3s);
    EXPECT_EQ(producer->outputStorage->itemCount, 5);
}

TEST_F(ProductionTest, ACrafterWorksOnlyWhileItIsAttended) {
    const auto crafter = AddCrafter(3, true);
    RunFor(2s);
    EXPECT_EQ(crafter->inputStorage->itemCount, 3);

    StepInto(crafter->waitZone);
    ASSERT_TRUE(RunUntil([&] { return crafter->inputStorage->itemCount == 2; }, 2s));
    // Leaving in the middle of a craft does not stop it. The plank is finished and delivered, but
    // the next log stays in the input.
    StepOut();
    RunFor(4s);
    EXPECT_EQ(crafter->inputStorage->itemCount, 2);
    ASSERT_EQ(crafter->outputStorage->itemCount, 1);
    EXPECT_EQ(crafter->outputStorage->items[0]->currency, plank);
    EXPECT_EQ(crafter->CurrentState(), Building::State::Finished);
}

TEST_F(ProductionTest, ACraftedItemWaitsAtTheExitForRoom) {
    mill->outputCapacity = 1;
    const auto crafter = AddCrafter(1, false);
    RunFor(1.7s);
    // Takes the one output place while the crafter is still busy, so its plank finds the output
    // full.
    crafter->outputStorage->AddItem(plankItem.Instantiate());
    RunFor(2s);
    TakeAway(*crafter->outputStorage);
    // There was just one log, so the item counted now can only be the one that waited at the exit.
    RunFor(0.5s);
    EXPECT_EQ(crafter->outputStorage->itemCount, 1);
}

TEST_F(ProductionTest, AConveyorNeverLoadsASlotThatStillCarriesAnItem) {
    const auto conveyor = AddConveyor(5, 2, 10);
    int crafted = 0;
    conveyor->onItemCrafted.Connect(conveyor, [&](Ref<ResourceItem> item) { crafted += item->currency == plank; });
    // Two logs go on, one for each slot, and then loading stops at 3. The first was loaded after
    // 0.7 s and rides for 4 s, so no slot comes free within the 3.5 s of this loop.
    for (const int waiting : {5, 4, 3, 3, 3}) {
        RunFor(0.7s);
        EXPECT_EQ(conveyor->inputStorage->itemCount, waiting);
    }
    RunFor(15s);
    EXPECT_EQ(crafted, 5);
    EXPECT_EQ(conveyor->outputStorage->itemCount, 5);
    EXPECT_FALSE(conveyor->IsWorking());
}

TEST_F(ProductionTest, AConveyorLosesNothingAtAFullOutput) {
    // Six slots for four logs, so it is the output and not a lack of slots that holds the loading
    // back.
    const auto conveyor = AddConveyor(4, 6, 2);
    OutputStorage& output = *conveyor->outputStorage;
    RunFor(10s);
    // Logs on the belt count against the room in the output: with 2 places, 2 logs go on and 2
    // stay behind.
    EXPECT_EQ(conveyor->inputStorage->itemCount, 2);
    EXPECT_EQ(output.itemCount, 2);

    TakeAway(output);
    RunFor(1s);
    EXPECT_EQ(conveyor->inputStorage->itemCount, 1);
    // Fills the place that the log on the belt was loaded for. The log arrives at a full output
    // after its 4 s and has to wait at the end.
    output.AddItem(plankItem.Instantiate());
    RunFor(6s);
    TakeAway(output);
    RunFor(1s);
    EXPECT_EQ(output.itemCount, 2);
    // The freed place went to the waiting item, so no further log may be loaded for it.
    EXPECT_EQ(conveyor->inputStorage->itemCount, 1);
}

TEST_F(ProductionTest, AConveyorScrollsAndHumsOnlyWhileItCarries) {
    const auto conveyor = AddConveyor(1, 1, 1);
    const auto hum = conveyor->audioSourceController->GetComponent<AudioSource>();
    const auto offset = [&] { return conveyor->tileRenderer->SharedMaterial().textureOffset.y; };
    RunFor(0.7s);
    EXPECT_TRUE(hum->mute);
    EXPECT_EQ(offset(), 0);

    RunFor(2.05s);
    EXPECT_FALSE(hum->mute);
    // The offset wraps at 1. About 2 s of riding at 0.7 per second give 1.4, which leaves 0.4.
    EXPECT_NEAR(offset(), 0.4f, 0.05f);
    PersistManager::Instance()->SetSoundsEnabled(false);
    RunFrames();
    EXPECT_TRUE(hum->mute);

    PersistManager::Instance()->SetSoundsEnabled(true);
    RunFor(3s);
    EXPECT_TRUE(hum->mute);
    // The full ride of 4 s gives 2.8, which leaves 0.8, and the belt stands still afterwards. The
    // sounds are on again, so the hum is mute because nothing is carried.
    EXPECT_NEAR(offset(), 0.8f, 0.05f);
}

} // namespace
} // namespace Testing

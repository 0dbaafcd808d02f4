/*
 * Checks the storages: room and order of items, the trash, money piles that pay out, and what
 * survives hiding or a restart. Items are either stocked directly by AddStorage or thrown in
 * through Throw, whose flight takes simulated time, so the tests step the clock and check before,
 * during and after. Several tests loop over a table of cases in one scene and spend the money or
 * reset it between rounds, because the inventory carries over.
 */
#include "arcade_idle/hud/currency_bar.h"
#include "arcade_idle/storages/currency_storage.h"
#include "arcade_idle/storages/resource_launcher.h"
#include "arcade_idle/storages/trash_storage.h"
#include "engine/ui/ui.h"
#include "framework/managers/persist_manager.h"
#include "tests/arcade_idle/yard_fixture.h"

namespace Testing {
namespace {

class StorageTest : public YardFixture {
protected:
    // The storage itself runs the routine, with a flight of 0.3 s. The returned task lets a test
    // stop the item in mid-air.
    static Task Throw(Ref<ResourceItem> item, Ref<Storage> storage) {
        return storage->StartRoutine(storage->AddItem(item, 0.3f, ProduceMethod::JumpOut));
    }
};

TEST_F(StorageTest, AnItemInTheAirTakesUpRoomUntilItsFlightEnds) {
    const auto storage = AddStorage<InputStorage>(kZero, woodItem, 2, 3);
    int added = 0;
    storage->onAddItem.Connect(storage, [&] { ++added; });
    // The storage takes wood only, so the plank is refused and reserves nothing: 3 - 2 leaves room
    // for 1.
    Throw(plankItem.Instantiate(), storage);
    EXPECT_EQ(storage->Room(), 1);

    const Task flight = Throw(woodItem.Instantiate(), storage);
    EXPECT_TRUE(storage->IsFull());
    // Stopping the flight must give the reserved place back, or the storage would stay full
    // without holding a third item.
    flight.Stop();
    EXPECT_FALSE(storage->IsFull());

    const auto third = woodItem.Instantiate();
    Throw(third, storage);
    // The third item already holds the last place while it flies, so this one finds no room and
    // onAddItem fires just once.
    Throw(woodItem.Instantiate(), storage);
    RunFor(1s);
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(Near(third->GetTransform().Position(), {0, 0.4f, 0}));

    // The items above move down one step, so the third goes from 2 x 0.2 = 0.4 to 0.2 and is still
    // the last.
    storage->TakeFirstItem();
    RunFor(0.2s);
    EXPECT_TRUE(Near(third->GetTransform().Position(), {0, 0.2f, 0}));
    EXPECT_EQ(storage->TakeLastItem(), third);
}

TEST_F(StorageTest, TrashShrinksWhatItTakesAndDestroysEvenWhatItRefuses) {
    const auto trash = AddStorage<TrashStorage>(kZero, woodItem, 0, 1);
    const auto taken = woodItem.Instantiate();
    const auto refused = plankItem.Instantiate();
    Throw(taken, trash);
    Throw(refused, trash);
    // Shortly before the end, the wood item has shrunk to nothing but still occupies the single
    // place. The place is free 0.2 s later, and after another 0.2 s both items are destroyed, the
    // refused plank included.
    RunFor(2.7s);
    EXPECT_TRUE(trash->IsFull());
    EXPECT_EQ(taken->GetTransform().LocalScale(), kZero);
    RunFor(0.2s);
    EXPECT_TRUE(trash->IsEmpty());
    RunFor(0.2s);
    EXPECT_FALSE(taken || refused);
}

TEST_F(StorageTest, APilePaysExactlyWhatItReceivedAlsoDuringAPayout) {
    // A small pile, a large one, and a middling one at ten frames per second, where a payout has
    // few frames to run in.
    const struct {
        int count;
        double frameSeconds;
    } kPayouts[] = {{3, 1.0 / 60}, {100, 1.0 / 60}, {40, 0.1}};
    for (const auto& payout : kPayouts) {
        frameSeconds = payout.frameSeconds;
        const auto pile = AddStorage<CurrencyStorage>(kZero, billItem, payout.count - 1, 200,
                                                      [](CurrencyStorage& made) { made.collectDuration = 0.25f; });
        pile->AddItem(DropBill(kZero, 8));
        // Taking from a pile hands out no item; it starts the payout instead.
        EXPECT_FALSE(pile->TakeLastItem());
        // Arrives during the payout and must not be lost or paid early: it stays in the pile until
        // the next take.
        pile->AddItem(DropBill(kZero, 1000));
        RunFor(6s);
        // Asking for more than there is returns and clears the whole balance. The pile held count
        // - 1 bills of 1 and one of 8, so 3 gives 2 + 8 = 10, which is count + 7.
        EXPECT_EQ(IdleInventory::SpendMoney(9999), payout.count + 7);

        pile->TakeLastItem();
        RunFor(1s);
        EXPECT_EQ(IdleInventory::SpendMoney(9999), 1000);
        EXPECT_FALSE(FindComponent<ResourceItem>());
    }
}

TEST_F(StorageTest, APilesCoinsAreCreditedWhenTheyReachTheBar) {
    Ref<CurrencyBar> bar;
    Menu().mainCanvas->BuildChild("Money", {.at = {200, 400, 0}}, [&](Object& root) {
        bar = root.AddComponent<CurrencyBar>();
        bar->currency = money;
        bar->text = AddText(root, "Amount");
        bar->icon = AddShape(root, "Icon", Region::Centered({40, 40}), kBlack);
    });
    AddStorage<CurrencyStorage>({0, 0, 10}, billItem, 2, 9, [](CurrencyStorage& pile) {
        pile.useCustomValue = true;
        pile.moneyUI = {"FlyingCoin", [](Object& root) { RectOf(root); }};
    });
    AddCarrier();
    PutCarrierAt({0, 0, 10});

    // The coin is made by the pile's payout, so the test waits for it instead of counting frames.
    ASSERT_TRUE(RunUntil([] { return !!FindObject("FlyingCoin"); }, 1s));
    const auto coin = FindObject("FlyingCoin");
    EXPECT_TRUE(Near(coin->GetTransform().Position(), {host.screen.size / 2.f, 0}, 40));
    // The coin is now close to the icon, but the money must not count until it has arrived, a
    // moment later.
    RunFor(0.45s);
    EXPECT_TRUE(Near(coin->GetTransform().Position(), bar->icon->GetTransform().Position(), 60));
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);
    RunFor(0.2s);
    EXPECT_EQ(IdleInventory::TotalMoney(), 10);
    // The pile's bills go to the bar and never onto the stack of the character standing there.
    EXPECT_EQ(stack->CurrentCapacity(), 0);
}

TEST_F(StorageTest, AStorageShownAgainHoldsItsItemsAsBefore) {
    // A pile pays out what it holds; a plain storage gives up its items to the stack, which earns the bills.
    const struct {
        const Template<ResourceItem>& item;
        bool isPile;
        int money;
        int carried;
    } kStorages[] = {{billItem, true, 3, 0}, {billItem, false, 3, 3}, {woodItem, false, 0, 3}};
    for (const auto& kind : kStorages) {
        // Both branches are cast to the base type because a conditional expression needs one
        // common type.
        const auto storage = kind.isPile ? AddStorage<CurrencyStorage>({0, 0, 10}, kind.item, 0, 9).As<Storage>()
                                         : AddStorage<OutputStorage>({0, 0, 10}, kind.item, 0, 9).As<Storage>();
        storage->StartRoutine(storage->GenerateItems(kind.item, storage->GetTransform(), 3, ProduceMethod::InPlace, 0));
        RunFor(0.5s);
        ASSERT_EQ(storage->itemCount, 3);
        std::vector<Vec3> places;
        // The places are noted before hiding, since showing the storage again must neither move
        // the items nor lose any.
        for (const Ref<ResourceItem>& item : storage->items) {
            places.push_back(item->GetTransform().Position());
        }
        storage->GetObject().SetActive(false);
        RunFrames();
        storage->GetObject().SetActive(true);
        RunFrames();
        for (std::size_t index = 0; index < places.size(); ++index) {
            EXPECT_TRUE(Near(storage->items.at(index)->GetTransform().Position(), places[index]));
        }

        AddCarrier();
        PutCarrierAt({0, 0, 10});
        RunFor(3s);
        EXPECT_EQ(IdleInventory::TotalMoney(), kind.money);
        EXPECT_EQ(stack->CurrentCapacity(), kind.carried);
        EXPECT_TRUE(storage->IsEmpty());
        // Money, storage and carrier are cleared so that the next kind starts from nothing.
        IdleInventory::SpendMoney(IdleInventory::TotalMoney());
        storage->GetObject().DestroyNow();
        brain->GetObject().DestroyNow();
    }
}

TEST_F(StorageTest, TheFirstPileIsSmallerByWhatThePlayerHas) {
    // The pile of 10 is cut by the money in hand: with 4, it keeps 6. At 10, or once the
    // onboarding is done, nothing is left and the pile itself is gone.
    const struct {
        int money;
        bool isOnboarded;
        int left;
    } kStarts[] = {{0, false, 10}, {4, false, 6}, {10, false, 0}, {0, true, 0}};
    for (const auto& start : kStarts) {
        // Brings the balance to the start value, so the amount can be negative: after the first
        // round it is 4 - 10 = -6.
        IdleInventory::EarnMoney(start.money - IdleInventory::TotalMoney());
        PersistManager::Instance()->SetOnboardingDone(start.isOnboarded);
        const auto pile = AddStorage<CurrencyStorage>(kZero, billItem, 10, 10,
                                                      [](CurrencyStorage& made) { made.isFirstMoney = true; });
        ASSERT_EQ(!!pile, start.left > 0);
        if (pile) {
            pile->TakeLastItem();
        }
        RunFor(1s);
        EXPECT_EQ(IdleInventory::TotalMoney(), start.money + start.left);
    }
}

TEST_F(StorageTest, WhatWasTakenFromALauncherStaysGone) {
    // Run once before and once after the restart with the same dataKey, which ties the second
    // launcher to what was stored by the first.
    const auto launch = [&] {
        const auto storage = AddStorage<OutputStorage>(kZero, woodItem, 0, 0, [&](OutputStorage& made) {
            const auto launcher = made.GetObject().AddComponent<ResourceLauncher>();
            launcher->dataKey = "logs";
            launcher->itemCount = 20;
            launcher->itemTemplate = woodItem;
            launcher->storage = made;
        });
        RunFor(2s);
        return storage;
    };
    const auto storage = launch();
    EXPECT_EQ(storage->itemCount, 20);
    // Five of 20 are taken, so the launcher may bring back only 15.
    for (int taken = 0; taken < 5; ++taken) {
        storage->TakeLastItem();
    }
    RebootAfterKill();
    EXPECT_EQ(launch()->itemCount, 15);
}

} // namespace
} // namespace Testing

/*
 * Checks how a character's stack places, takes, gives and erases items, and how loose money, the
 * magnet and the trash panel work with it. A test usually calls AddCarrier to build the character
 * and its stack, changes settings in the callback, then lets simulated time run and looks at item
 * places, counts and total money. The short waits set by the yard fixture decide how many items
 * have moved after a given time. Capacity belongs to the character's inventory data, so it
 * outlives a replaced carrier.
 */
#include "arcade_idle/stacks/currency_magnet.h"
#include "arcade_idle/stacks/stack_node.h"
#include "arcade_idle/stacks/trash_ui.h"
#include "arcade_idle/storages/currency_storage.h"
#include "engine/feedback/effects.h"
#include "engine/physics/joint.h"
#include "engine/ui/ui.h"
#include "framework/managers/persist_manager.h"
#include "tests/arcade_idle/yard_fixture.h"

namespace Testing {
namespace {

using enum StackLayout::StackTypes;
using enum StackLayout::TowerMovements;

class StackTest : public YardFixture {
protected:
    void SetCapacity(int capacity) const { IdleInventory::GetCharacterData(you)->collectCapacity = capacity; }
    // Measured from the character, so that walking cancels out and only the item's place within
    // the tower is left. An index past the last item throws.
    Vec3 PlaceOf(int index) const {
        return stack->allResItems.at(index)->GetTransform().Position() - brain->GetTransform().Position();
    }

    /// With a reach of 3.
    void AddMagnet(Ref<Currency> currency, CurrencyMagnet::CollectTypes type = {}) {
        AddCarrier([&] {
            const auto magnet = brain->GetObject().Add<CurrencyMagnet>("Magnet");
            magnet->collectType = type;
            magnet->collectRadius = 1;
            magnet->collectibleCurrencies = {currency};
            magnet->playerItem2 = you;
        });
    }
};

TEST_F(StackTest, EveryKindOfTowerHoldsItsItemsInPlaceAndGoesWithTheCharacter) {
    const struct {
        StackLayout::StackTypes type;
        StackLayout::TowerMovements movement;
        Vec3 sixthItem;
    } kTowers[] = {
        {SingleTower, Solid, {0, 1, 0}},
        {SingleTower, Hinged, {0, 1, 0}},
        {SingleTower, Fixed, {0, 1, 0}},
        {SingleTower, Lerp, {0, 6 * 0.18f, 0}},
        {MultipleTower2D, Solid, {0, 0.2f, -0.3f}},
        {MultipleTower3D, Hinged, {0.5f, 0.2f, 0}},
    };
    for (const auto& tower : kTowers) {
        // The pointer difference is the tower's index, which names the failing entry in the
        // output.
        SCOPED_TRACE(&tower - kTowers);
        AddCarrier([&] {
            stack->stackType = tower.type;
            stack->towerMovement = tower.movement;
            stack->maxHeightItemAmount = 3;
            stack->maxWidthItemAmount = stack->maxLengthItemAmount = 2;
            stack->motorForce = 50;
        });
        Load(woodItem, 6);
        // Sixty steps of 0.05 carry the character 3 units forward. The 2 seconds after that let a
        // swinging or trailing tower settle before its places are compared.
        for (int frame = 0; frame < 60; ++frame) {
            brain->GetTransform().Translate({0, 0, 0.05f});
            RunFrames();
        }
        RunFor(2s);
        // The tolerance must stay below 0.08, or the heights 1 and 1.08 could no longer be told
        // apart.
        EXPECT_TRUE(Near(PlaceOf(5), tower.sixthItem, 0.05f));
        // Joints belong to single towers only: the hinged 3D block at the end of the table must
        // have none.
        const bool isJointed = tower.type == SingleTower && (tower.movement == Hinged || tower.movement == Fixed);
        EXPECT_EQ(stack->GetObject().GetComponentsInChildren<Joint>().size(), isJointed ? 10U : 0U);
    }
    // AddCarrier destroyed the earlier carriers, and no node of their towers may remain in the
    // scene.
    EXPECT_FALSE(FindComponent<StackNode>());
}

TEST_F(StackTest, ItemsAboveOneThatLeavesMoveDown) {
    for (const auto movement : {Solid, Lerp}) {
        AddCarrier([&] { stack->towerMovement = movement; });
        // The order is wood, plank, wood, wood. Taking out the plank moves the top item from index
        // 3 to index 2, where its height must be 2 x 0.2 = 0.4.
        Load(woodItem, 1);
        Load(plankItem, 1);
        Load(woodItem, 2);
        const auto removed = stack->RemoveOneItem(plank);
        RunFor(1s);
        EXPECT_EQ(removed->currency, plank);
        EXPECT_EQ(stack->ownedCurrencies, std::vector{wood});
        EXPECT_TRUE(Near(PlaceOf(2), {0, 0.4f, 0}, 0.01f));
        // The only plank is gone, so a second request returns nothing.
        EXPECT_FALSE(stack->RemoveOneItem(plank));
    }
}

TEST_F(StackTest, ItemsOfDifferentSizesLieOnOneAnother) {
    // Three times as tall as a plain wood item, so 0.6 instead of 0.2.
    const auto crate = [&] { return woodItem.Instantiate({}, {.scale = {1, 3, 1}}); };
    const auto source = AddStorage<OutputStorage>(kZero, woodItem, 0);
    for (const auto movement : {Solid, Fixed, Lerp}) {
        source->AddItem(woodItem.Instantiate());
        source->AddItem(crate());
        AddCarrier([&] {
            stack->towerMovement = movement;
            stack->canStackDifferentSizedItems = true;
            stack->offset = 0.1f;
        });
        RunFor(2s);
        // The storage gives up its last item first, so the crate lies at the bottom. The wood item
        // on top of it is at 0.6 + 0.1 offset = 0.7.
        EXPECT_NEAR(PlaceOf(1).y, 0.7f, 0.02f);
    }
}

TEST_F(StackTest, AFullStackShowsItsMarkerUntilAnUpgradeOrALossMakesRoom) {
    for (const auto& [type, movement] :
         {std::pair{SingleTower, Lerp}, {SingleTower, Hinged}, {MultipleTower2D, Solid}}) {
        // Must be set again in each round, because the round before raised the stored capacity to
        // 8.
        SetCapacity(3);
        AddCarrier([&] {
            stack->stackType = type;
            stack->towerMovement = movement;
        });
        Load(woodItem, 3);
        EXPECT_FALSE(stack->AddOneItem(woodItem.Instantiate()));
        RunFor(0.2s);
        EXPECT_TRUE(stack->maxObject->IsActive());

        SetCapacity(8);
        // The stored capacity is already 8, but the stack stays full until the upgrade event names
        // its own character; the porter's event must not refresh it.
        IdleInventory::OnCharacterLevelUpgrade(porter);
        EXPECT_EQ(stack->CurrentStackState(), StackStates::Full);
        IdleInventory::OnCharacterLevelUpgrade(you);
        EXPECT_FALSE(stack->maxObject->IsActive());
        // Five more on top of three fill the new capacity of 8, so the marker has to return.
        Load(woodItem, 5);
        RunFor(1s);
        // Compares each pair once. Items placed after the upgrade must not land where earlier ones
        // already lie.
        for (int a = 0; a < 8; ++a) {
            for (int b = 0; b < a; ++b) {
                EXPECT_GT(Distance(PlaceOf(a), PlaceOf(b)), 0.15f);
            }
        }

        EXPECT_TRUE(stack->maxObject->IsActive());
        stack->DropItems(brain->GetTransform(), wood, 1);
        RunFor(0.2s);
        EXPECT_FALSE(stack->maxObject->IsActive());
    }
}

TEST_F(StackTest, ABlockIsFullWhenItsSlotsRunOut) {
    IdleInventory::EarnMoney(1000);
    AddCarrier([&] {
        stack->stackType = MultipleTower3D;
        // The block has 2 x 2 x 2 = 8 places, which ends the stack at 8 items. The bills it starts
        // with must not be earned, so the money stays at 1000.
        stack->maxHeightItemAmount = stack->maxWidthItemAmount = stack->maxLengthItemAmount = 2;
        stack->startResourceItem = billItem;
    });
    RunFor(0.2s);
    EXPECT_EQ(stack->CurrentCapacity(), 8);
    EXPECT_EQ(stack->CurrentStackState(), StackStates::Full);
    EXPECT_EQ(IdleInventory::TotalMoney(), 1000);
}

TEST_F(StackTest, CarriesFromStorageToStorageOnlyWhileStandingStill) {
    const auto source = AddStorage<OutputStorage>(kZero, woodItem, 5);
    const auto sink = AddStorage<InputStorage>({5, 0, 0}, woodItem, 0, 3);
    AddCarrier([&] { stack->stackPlace = StackLayout::StackPlaces::Hand; });
    // The character stands in the storage's zone but its animator reports movement, so nothing may
    // be taken.
    Fidget(true);
    RunFor(1s);
    EXPECT_EQ(source->itemCount, 5);

    Fidget(false);
    // With a zone wait of 0.1 s and 0.1 s per item, two items fit into 0.25 s.
    RunFor(0.25s);
    EXPECT_EQ(stack->CurrentCapacity(), 2);
    RunFor(1s);
    EXPECT_TRUE(brain->GetCharacterAnimator()->GetBool("IsCarrying"));

    PutCarrierAt({5, 0, 0});
    RunFor(2s);
    // The sink holds 3, so 2 of the 5 carried items stay on the stack.
    EXPECT_EQ(sink->itemCount, 3);
    EXPECT_EQ(stack->CurrentCapacity(), 2);
}

TEST_F(StackTest, LeavesInTheStorageWhatItCannotHold) {
    const auto mixed = AddStorage<OutputStorage>(kZero, woodItem, 1);
    // The plank comes last and would be handed out first. The stack does not accept it yet, so the
    // wood beneath it stays in the storage too.
    mixed->AddItem(plankItem.Instantiate());
    AddCarrier([&] { stack->collectibleCurrencies = {wood}; });
    RunFor(1s);
    EXPECT_EQ(mixed->itemCount, 2);

    stack->AddDifferentCurrency(plank);
    RunFor(1s);
    EXPECT_EQ(stack->ownedCurrencies, (std::vector{plank, wood}));
}

TEST_F(StackTest, AWorkersStackThatIsBoundToAStorageServesNoOther) {
    // Both storages stand in the same place, so only the binding can decide which one is emptied.
    const auto passed = AddStorage<OutputStorage>(kZero, woodItem, 2);
    const auto bound = AddStorage<OutputStorage>(kZero, plankItem, 2);
    AddCarrier([&] {
        brain->GetCharacter()->characterType = CharacterType::AI;
        stack->currentStorage = bound;
    });
    RunFor(1s);
    EXPECT_EQ(passed->itemCount, 2);
    EXPECT_TRUE(bound->IsEmpty());
}

TEST_F(StackTest, LooseMoneyIsEarnedOnceStaysWhileTheStackIsFullAndIsSpentWhenDropped) {
    // With room for one, only one of the two bills is taken and earned. Giving it to the till
    // spends its 7 again and makes room for the second bill.
    SetCapacity(1);
    AddCarrier();
    const auto till = AddStorage<InputStorage>({5, 0, 0}, billItem, 0);
    DropBill(kZero, 7);
    DropBill(kZero, 7);
    RunFor(0.5s);
    EXPECT_EQ(IdleInventory::TotalMoney(), 7);
    EXPECT_EQ(host.haptics.emphases.size(), 1U);

    PutCarrierAt({5, 0, 0});
    RunFor(1s);
    EXPECT_EQ(till->itemCount, 1);
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);

    PutCarrierAt(kZero);
    RunFor(0.5s);
    EXPECT_EQ(IdleInventory::TotalMoney(), 7);
}

TEST_F(StackTest, MoneyThatMagnetAndBodyBothTouchIsCreditedOnce) {
    AddMagnet(money);
    DropBill(kZero, 1);
    const auto near = DropBill({2.8f, 0, 0}, 10);
    // Lies beyond the magnet's reach of 3, so only 1 + 10 is earned.
    DropBill({3.5f, 0, 0}, 100);
    RunFor(1s);
    EXPECT_EQ(IdleInventory::TotalMoney(), 11);
    EXPECT_FALSE(near);

    const auto carried = DropBill(kZero, 1000);
    // The bill is earned when it enters the stack. It must survive there, since the magnet may not
    // pull it out and credit it again.
    stack->AddOneItem(carried);
    RunFor(1s);
    EXPECT_EQ(IdleInventory::TotalMoney(), 1011);
    EXPECT_TRUE(carried);
}

TEST_F(StackTest, TheMagnetDrainsStoragesButNoMoneyPile) {
    const auto source = AddStorage<OutputStorage>({3, 0, 0}, billItem, 30, 30);
    AddMagnet(money, CurrencyMagnet::CollectTypes::TakeAllAfterAWhile);
    // Ten of the 30 bills are gone by now, and the other 20 must follow within the next second.
    RunFor(2.7s);
    EXPECT_EQ(source->itemCount, 20);
    RunFor(1s);
    EXPECT_TRUE(source->IsEmpty());
    EXPECT_EQ(IdleInventory::TotalMoney(), 30);

    const auto pile = AddStorage<CurrencyStorage>({-3, 0, 0}, billItem, 3);
    // Longer than the 3.7 s that emptied the storage above, so an untouched pile is not just a
    // slow one.
    RunFor(4s);
    EXPECT_EQ(pile->itemCount, 3);
    EXPECT_EQ(IdleInventory::TotalMoney(), 30);
}

TEST_F(StackTest, TheTrashPanelComesForAHandStackAfterTheOnboardingAndErasesIt) {
    AddCarrier([&] {
        stack->stackPlace = StackLayout::StackPlaces::Hand;
        stack->towerMovement = Lerp;
    });
    Ref<TrashUI> panel;
    Build([&](Object& root) {
        panel = AddElement<TrashUI>(AddOverlayCanvas(root, "Hud", 0)->GetObject(), "Trash", Region::Centered({90, 90}));
        panel->content = RectOf(panel->GetObject());
        panel->showFeedbacks = root.AddComponent<FeedbackPlayer>();
        panel->showFeedbacks->Add<PositionEffect>(panel->GetTransform());
        panel->stacksToTrash = {stack};
    });
    Load(woodItem, 2);
    RunFor(0.5s);
    // The panel is 90 wide and rests 90 to the side while hidden. Two items in the hands do not
    // bring it in before the onboarding is done.
    EXPECT_EQ(panel->content->AnchoredPosition().x, 90);

    PersistManager::Instance()->SetOnboardingDone(true);
    Load(woodItem, 3);
    RunFor(0.5s);
    EXPECT_EQ(panel->content->AnchoredPosition().x, 0);

    // A copy of the list, so the references can still be checked after the stack has dropped them;
    // destroyed items compare equal to null.
    const auto carried = stack->allResItems;
    int removals = 0;
    stack->onItemRemove.Connect(stack, [&] { ++removals; });
    panel->TrashClick();
    // Early in the erasing the top item has already shrunk away while the bottom one keeps its
    // size, so the order runs from the top down.
    RunFor(0.15s);
    EXPECT_EQ(carried.back()->GetTransform().LocalScale(), kZero);
    EXPECT_TRUE(Near(carried.front()->GetTransform().LocalScale(), kOne));
    RunFor(1s);
    EXPECT_EQ(std::ranges::count(carried, nullptr), 5);
    // The event comes once for the whole erasure, not once per item.
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(panel->content->AnchoredPosition().x, 90);
    EXPECT_FALSE(brain->GetCharacterAnimator()->GetBool("IsCarrying"));
}

} // namespace
} // namespace Testing

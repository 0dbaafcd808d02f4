/*
 * Checks how picked-up collectibles turn into amounts in the CollectibleManager, how those amounts
 * are bounded and ranked, and when they return after a restart. The pick-ups run through real
 * trigger contacts, while the other tests call the manager directly.
 */
#include "framework/events/event_listener.h"
#include "game_shell/collectibles/collectible.h"
#include "game_shell/collectibles/collectible_manager.h"
#include "tests/game_shell/track_test.h"

namespace Game {
namespace {

using namespace Testing;
using enum CollectibleItem::Type;

using CollectiblesTest = TrackTest;

TEST_F(CollectiblesTest, EachPickUpCountsOnceHoweverManyCollidersTouchIt) {
    int changes = 0;
    const auto manager = CollectibleManager::Instance();
    manager->allCollectableItems = {{}, {.type = CollectibleType1}};
    manager->onCurrencyChange = VoidEvent::Named("Change");
    Listen(manager->GetObject(), manager->onCurrencyChange).Connect(manager, [&] { ++changes; });
    Ref<Collectible> gem;
    // Both gems lie at the same spot and are worth 3, so one contact takes both. The reference
    // keeps the second.
    for (int count = 0; count < 2; ++count) {
        gem = AddTrigger(Object::Create("Gems"), kZero).AddComponent<Collectible>();
        gem->type = CollectibleType1;
        gem->valueOfCollectible = 3;
    }
    Put(AddVisitor(Tags::kObstacle), kZero);
    EXPECT_EQ(gem->collectableItem.value().type, CollectibleType1);

    Object& player = AddVisitor(Tags::kPlayer);
    // With another collider on the player a gem is touched more than once, yet the sum must be 3 +
    // 3 = 6, with two change events.
    player.AddComponent<BoxCollider>();
    Put(player, kZero);
    EXPECT_FALSE(gem);
    EXPECT_EQ(manager->GetCollectibleType1Amount(), 6);
    EXPECT_EQ(changes, 2);
}

TEST_F(CollectiblesTest, AmountsNeverGoBelowZeroAndOnlyTypedOnesAreRanked) {
    const auto manager = CollectibleManager::Instance();
    // The untyped amount is the larger one, so a ranking that included it would give 9 here
    // instead of 4.
    manager->AddAmount(9, None);
    manager->AddAmount(4, CollectibleType1);
    EXPECT_EQ(manager->MaxCurrencyItem().amount, 4);
    manager->RemoveAmount(50, None);
    EXPECT_EQ(manager->GetCurrencyAddIfNotExists(None).amount, 0);
    EXPECT_EQ(manager->MinCurrencyItem().amount, 4);
}

TEST_F(CollectiblesTest, AmountsComeBackAfterARestartOnlyWhenAskedFor) {
    CollectibleManager::Instance()->AddAmount(4, CollectibleType1);
    // Loading before the first explicit save must leave the 4 in place, or the save that follows
    // would store something else.
    CollectibleManager::Instance()->LoadData();
    CollectibleManager::Instance()->SaveData();
    Reboot();
    EXPECT_EQ(CollectibleManager::Instance()->GetCollectibleType1Amount(), 0);
    CollectibleManager::Instance()->LoadData();
    EXPECT_EQ(CollectibleManager::Instance()->GetCollectibleType1Amount(), 4);
}

} // namespace
} // namespace Game

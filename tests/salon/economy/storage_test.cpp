/*
 * Fills storages with items and checks where the layouts put them, in which order they come back
 * and when a storage takes more. AddStorage builds one with known measures, and PutItemIn hands it
 * a fresh item through Collect. Items fly to their place, so a test lets time run before it reads
 * a position.
 */
#include "salon/supplies/storage.h"

#include "tests/support/app_test.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

class StorageTest : public AppTest {
protected:
    /// At x = 10, with two places to its right.
    static Ref<Storage> AddStorage(AlignmentType type) {
        Ref<Storage> storage;
        Build([&](Object& root) {
            storage = root.Add<Storage>("Storage", {.at = {10, 0, 0}});
            storage->alignmentType = type;
            storage->objectsHolder = storage->GetObject().AddChild("Items").GetTransform();
            storage->spacing = 0.5f;
            storage->stackDuration = 0.4f;
            storage->baseHeight = 2;
            for (const float x : {11.f, 12.f}) {
                storage->caseList.push_back(root.AddChild("Place", {.at = {x, 0, 0}}).GetTransform());
            }
            storage->baseList = storage->caseList;
        });
        return storage;
    }

    static Ref<Transform> PutItemIn(Storage& storage) {
        const Ref<Transform> item = Object::Create("Item").GetTransform();
        storage.Collect(item);
        return item;
    }
};

TEST_F(StorageTest, EachLayoutHasItsPlaceForTheThirdItem) {
    // The third item has index 2, and 2 * 0.5 of spacing puts it 1 further on: x = 11 in a row, y
    // = 1 in a pile. Grid and Custom have two places, so it is back at the first, x = 11; the grid
    // also lifts it a layer, to 2 + 0.5.
    const std::pair<AlignmentType, Vec3> layouts[] = {
        {AlignmentType::Horizontal, {11, 0, 0}},
        {AlignmentType::Vertical, {10, 1, 0}},
        {AlignmentType::Grid, {11, 2.5f, 0}},
        {AlignmentType::Custom, {11, 0, 0}},
    };
    for (const auto& [type, place] : layouts) {
        const auto storage = AddStorage(type);
        PutItemIn(*storage);
        PutItemIn(*storage);
        const auto third = PutItemIn(*storage);
        RunFor(1.1s);
        EXPECT_TRUE(Near(third->Position(), place)) << EnumName(type);
    }
}

TEST_F(StorageTest, AnItemSnatchedInFlightEndsUpInItsNewPlaceAtItsOwnSize) {
    const auto rack = AddStorage(AlignmentType::Grid);
    const auto arms = AddStorage(AlignmentType::Vertical);
    const auto item = PutItemIn(*rack);
    RunFor(0.15s);
    // Proves that the item is still in flight, swollen beyond its own size, when the other storage
    // takes it. Otherwise the scale check at the end would show nothing.
    ASSERT_GT(item->LocalScale().x, 1.2f);

    arms->Collect(rack->Release());
    RunFor(1s);
    EXPECT_TRUE(Near(item->Position(), {10, 0, 0}));
    EXPECT_TRUE(Near(item->LocalScale(), kOne));
}

TEST_F(StorageTest, GivesTheNewestItemFirstAndSaysOnceThatItIsEmpty) {
    const auto storage = AddStorage(AlignmentType::Vertical);
    int emptied = 0;
    storage->onReleaseAll.Connect(storage, [&] { ++emptied; });
    const auto first = PutItemIn(*storage);
    const auto second = PutItemIn(*storage);

    EXPECT_EQ(storage->Release(), second);
    EXPECT_EQ(emptied, 0);
    EXPECT_EQ(storage->Release(), first);
    // Releasing from an empty storage gives a null Ref and does not raise onReleaseAll again.
    EXPECT_FALSE(storage->Release());
    EXPECT_EQ(emptied, 1);
}

TEST_F(StorageTest, OnlyAStorageThatCharactersFillHasALimit) {
    const auto storage = AddStorage(AlignmentType::Vertical);
    storage->maxCapacity = 1;
    PutItemIn(*storage);
    // One item already fills the capacity of 1, yet the limit does not count until the direction
    // is Release.
    EXPECT_TRUE(storage->Addable());

    storage->transferDirection = TransferDirection::Release;
    EXPECT_FALSE(storage->Addable());
    storage->maxCapacity = Storage::kUnlimited;
    EXPECT_TRUE(storage->Addable());
}

} // namespace
} // namespace Game::Orchidia

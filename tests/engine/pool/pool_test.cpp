/*
 * Logs the callbacks of a pool of numbers as text, so that a test can check their order as well as
 * the items handed out. Each new item is the count of those made before it, which tells a reused
 * item from a fresh one.
 */
#include "engine/pool/pool.h"

#include <string>

#include "tests/support/app_test.h"

namespace Engine {
namespace {

class PoolTest : public Testing::AppTest {
protected:
    std::function<void(const int&)> Note(std::string step) {
        return [this, step](int item) { steps += step + std::to_string(item) + " "; };
    }

    int made = 0;
    std::string steps;
    // The pool comes after the members its callbacks use, so it is destroyed before them.
    Pool<int> pool{{.create = [this] { return made++; },
                    .onTake = Note("take"),
                    .onReturn = Note("return"),
                    .onDestroy = Note("destroy"),
                    .maxSize = 2}};
};

TEST_F(PoolTest, ReusesTheLastReturnedAndDestroysWhatItHasNoRoomFor) {
    const int items[] = {pool.Take(), pool.Take(), pool.Take()};
    for (const int item : items) {
        pool.Return(item);
    }
    // Two items fill the pool, so the third is first returned and then destroyed.
    EXPECT_EQ(steps, "take0 take1 take2 return0 return1 return2 destroy2 ");

    EXPECT_EQ(pool.Take(), 1);
    EXPECT_EQ(pool.Take(), 0);
    // Nothing is waiting any more, and 0 to 2 were already made.
    EXPECT_EQ(pool.Take(), 3);
}

TEST_F(PoolTest, RefusesAnItemThatIsAlreadyWaiting) {
    const int item = pool.Take();
    pool.Return(item);
    EXPECT_THROW(pool.Return(item), std::logic_error);
    EXPECT_EQ(pool.WaitingCount(), 1u);
}

TEST_F(PoolTest, NeverHandsOutAnObjectThatWasDestroyedWhileItWaited) {
    Pool<Ref<Object>> objects({.create = [] { return Ref(&Object::Create("Bill")); }});
    const Ref<Object> kept = objects.Take();
    const Ref<Object> lost = objects.Take();
    objects.Return(kept);
    objects.Return(lost);
    lost->DestroyNow();
    // The lost object was returned last and would be next in turn, so the pool has to pass over
    // its empty reference.
    EXPECT_EQ(objects.Take(), kept);
}

} // namespace
} // namespace Engine

#include "engine/pool/pool.h"

#include <string>

#include <gtest/gtest.h>

namespace Engine {
namespace {

class PoolTest : public testing::Test {
protected:
    std::function<void(const int&)> Note(std::string step) {
        return [this, step](int item) { steps += step + std::to_string(item) + " "; };
    }

    int made = 0;
    std::string steps;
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
    EXPECT_EQ(steps, "take0 take1 take2 return0 return1 return2 destroy2 ");

    EXPECT_EQ(pool.Take(), 1);
    EXPECT_EQ(pool.Take(), 0);
    EXPECT_EQ(pool.Take(), 3);
}

TEST_F(PoolTest, RefusesAnItemThatIsAlreadyWaiting) {
    const int item = pool.Take();
    pool.Return(item);
    EXPECT_THROW(pool.Return(item), std::logic_error);
    EXPECT_EQ(pool.WaitingCount(), 1u);
}

} // namespace
} // namespace Engine

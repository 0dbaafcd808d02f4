/*
 * Takes copies from the pools, poses them at the drop point and starts their throw; from there
 * each bill or star runs its own course.
 */
#include "salon/earnings/earning_generator.h"

#include "salon/core/default_keys.h"
#include "salon/earnings/money.h"
#include "salon/earnings/pool_manager.h"
#include "salon/earnings/star.h"

namespace Game::Orchidia {
namespace {

constexpr Vec3 kStarUpright{270, 0, 0};

} // namespace

void EarningGenerator::ScatterMoney(int moneyAmount) const {
    for (int i = 0; i < moneyAmount; ++i) {
        // Pooled copies keep their last pose and parent, so PlaceAt comes before the throw, which
        // detaches them.
        const auto bill = PoolManager::Instance()->GetItem<Money>(DefaultKeys::MoneyPoolIndex);
        bill->PlaceAt(dropPoint->Position() + kUp, dropPoint->Rotation());
        // The index picks how far this bill may stray.
        bill->Scatter(moneyForceDirection, i);
    }
}

void EarningGenerator::ScatterStars(int amount) const {
    for (int i = 0; i < amount; ++i) {
        const auto star = PoolManager::Instance()->GetItem<Star>(DefaultKeys::StarPoolIndex);
        star->PlaceAt(dropPoint->Position(), Euler(kStarUpright));
        star->Scatter(i);
    }
}

} // namespace Game::Orchidia

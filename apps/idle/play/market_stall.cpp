/*
 * Serves visitors who stop at the stall. Each stop starts a routine of its own, so several
 * visitors can draw on one counter and one till. A routine checks and sells without a pause in
 * between, so no other can take the item first. It ends with a tip if something was sold, and
 * sends the visitor on.
 */
#include "apps/idle/play/market_stall.h"

#include "apps/common/character/character_clips.h"
#include "arcade_idle/items/item_animation.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/pooling/object_pools.h"

namespace Game::Farm {

namespace {

constexpr float kSaleSeconds = 0.3f;
constexpr std::size_t kMostTips = 12;
/// Where tips land, from the stall.
constexpr Vec3 kTipSpot{0, 0.24f, -2.8f};
constexpr float kTipSpread = 1.1f;

} // namespace

void MarketStall::OnVisitorStop(const std::any& report) {
    if (const auto [visitor, isStopped] = std::any_cast<RoadController::StopReport>(report); isStopped) {
        StartRoutine(Serve(visitor));
    }
}

Routine MarketStall::Serve(Ref<RoadController> visitor) {
    int bought = 0;
    // Sales use up patience too: with a patience of 1 there are four tries, after 0.3, 0.6, 0.9
    // and 1.2 seconds. Once something is bought, the first failed try ends the visit.
    for (float waited = 0; waited < prices.patience && bought < prices.basket; waited += kSaleSeconds) {
        co_await Seconds(kSaleSeconds);
        if (CanSell()) {
            SellOne(visitor->GetTransform());
            ++bought;
        } else if (bought > 0) {
            break;
        }
    }
    if (bought > 0) {
        TossTip(visitor->GetTransform().Position() + kUp);
    }
    visitor->ResumeCustomerMovement();
}

bool MarketStall::CanSell() const {
    const auto item = counter->PeekLastItem();
    return item && till->Room() >= BillsFor(*item);
}

// Call it only right after CanSell, since the item is used unchecked.
void MarketStall::SellOne(Transform& buyer) {
    const auto item = counter->TakeLastItem(buyer, 1.2f, kSaleSeconds);
    for (int i = 0; i < BillsFor(*item); ++i) {
        const auto paid = ObjectPools::CreateObject(bill, buyer.Position() + kUp, kNoRotation);
        StartRoutine(till->AddItem(paid, kSaleSeconds, ProduceMethod::JumpOut));
    }
    // Gone once its flight to the buyer is over.
    item->Destroy(kSaleSeconds);
    ++_itemsSold;
}

void MarketStall::TossTip(Vec3 from) {
    // Coins that are gone leave empty references; dropping them first makes the limit count only
    // those still there.
    std::erase_if(_tips, [](Ref<ResourceItem> tip) { return !tip; });
    if (_tips.size() >= kMostTips) {
        return;
    }
    const Vec2 spread = Random::Shared().InsideUnitCircle() * kTipSpread;
    const auto tip =
        coin.Instantiate(GetTransform(), {.at = GetTransform().InverseTransformPoint(from), .turn = {30, 0, 0}});
    // The magnet notices a coin as its collider appears, which must not be in mid-flight.
    tip->modelCollider->SetEnabled(false);
    LocalJumpTo(tip->GetTransform(), kTipSpot + Vec3{spread.x, 0, spread.y}, 1.5f, 0.6f).Then(tip, [tip] {
        tip->modelCollider->SetEnabled(true);
    });
    _tips.push_back(tip);
}

} // namespace Game::Farm

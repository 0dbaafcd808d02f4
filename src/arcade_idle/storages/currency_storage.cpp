/*
 * Turns a pile of items into money that is credited coin by coin. Arriving items add to a running
 * total; taking from the pile empties both at once and starts a routine that splits the total over
 * the items. Each item fades while a coin flies from it to the HUD, and the player earns its part
 * when the coin lands. `GetRefs` has to find the HUD before coins can fly; until then the money is
 * credited directly.
 */
#include "arcade_idle/storages/currency_storage.h"

#include <algorithm>

#include "arcade_idle/hud/currency_bar.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/managers/persist_manager.h"
#include "framework/pooling/object_pools.h"
#include "game_shell/ui/menu_manager.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

/// How far a coin may start from its item, in pixels.
constexpr float kCoinScatter = 15;
/// The frames that a payout leaves unused of its time.
constexpr int kSpareSteps = 2;

} // namespace

void CurrencyStorage::OnStart() {
    if (isFirstMoney && !TrimFirstMoney()) {
        TakeAllItems();
        GetObject().Destroy();
        return;
    }
    OutputStorage::OnStart();
    GetRefs();
    // Counted afresh from the items, so that those which `onAddItem` has already reported are not
    // counted twice.
    _totalMoneyInside = 0;
    std::ranges::for_each(items, [this](const auto& item) { AddMoneyInside(item); });
}

void CurrencyStorage::OnDestroy() {
    if (_sampleRectTrans) {
        // The marker sits below the HUD's canvas, so it would not go away with the storage.
        _sampleRectTrans->GetObject().Destroy();
    }
}

// With 10 items and 4 money, 6 items stay. With 10 money or more, nothing is left to give.
bool CurrencyStorage::TrimFirstMoney() {
    const int money = IdleInventory::TotalMoney();
    if (money >= std::ssize(items) || (money <= 0 && PersistManager::Instance()->IsOnboardingDone())) {
        return false;
    }
    for (int removed = 0; removed < money; ++removed) {
        items.back()->GetObject().Destroy();
        items.pop_back();
    }
    return true;
}

void CurrencyStorage::GetRefs() {
    const auto menu = Game::MenuManager::ExistingInstance();
    if (!menu || !menu->mainCanvas) {
        return;
    }
    _canvasRectTransform = RectOf(*menu->mainCanvas);
    if (!_sampleRectTrans) {
        _sampleRectTrans = RectOf(menu->mainCanvas->AddChild("Sample"));
        _sampleRectTrans->SetRegion(Region::Centered({0, 0}));
    }
    for (const Ref<CurrencyBar>& bar : FindComponents<CurrencyBar>(Inactive::Include)) {
        // The first bar found serves as a fallback until one with a matching currency replaces it.
        if (!_coinText || HasCurrency(bar->currency)) {
            _coinText = bar->icon ? bar->icon->GetTransform() : bar->GetTransform();
        }
    }
}

void CurrencyStorage::AddMoneyInside(Ref<ResourceItem> item) {
    const int value = useCustomValue ? eachCurrencyValue : item->value;
    _totalMoneyInside = TruncateToInt(static_cast<double>(_totalMoneyInside) + value);
}

// The arguments go unused. A further call during a payout finds the pile empty, unless new items
// have come in.
Ref<ResourceItem> CurrencyStorage::TakeLastItem(Ref<Transform> newParent, float jumpPower, float duration) {
    if (!IsEmpty()) {
        // Hiding the pile must not end a payout.
        Engine::StartRoutine(this, StartCollecting());
    }
    return {};
}

Routine CurrencyStorage::StartCollecting() {
    std::vector<Ref<ResourceItem>> payout = TakeAllItems();
    const int count = static_cast<int>(payout.size());
    if (count == 0) {
        co_return;
    }
    // Taken together with the items, before the first wait, so that money arriving later belongs
    // to the next payout.
    int owed = std::exchange(_totalMoneyInside, 0);
    const int share = owed / count;
    if (launchWithParticle && particleSystem) {
        particleSystem->SetBurst(0, {.minCount = count, .maxCount = count});
        particleSystem->Play();
    }

    // Small piles go item by item, large ones in a batch per frame. At 0.02 seconds a frame and a
    // `collectDuration` of 0.5, there are 25 - 2 = 23 steps, so 100 items leave 4 at a time.
    const int framesPerSecond = TruncateToInt(1 / Time::Delta());
    const int steps = TruncateToInt(collectDuration / Time::Delta()) - kSpareSteps;
    const bool isOneByOne = count < framesPerSecond || steps == count - 1;
    const int itemsPerStep = isOneByOne || steps <= 0 ? 1 : std::max(count / steps, 1);
    const float pause = (collectDuration - vanishDuration / 2 - spriteMoveDuration) / static_cast<float>(count);

    while (!payout.empty()) {
        for (int paid = 0; paid < itemsPerStep && !payout.empty(); ++paid) {
            // The last item carries the remainder of the division: 17 over 5 items pays 3 four
            // times and then 5.
            const int money = payout.size() == 1 ? owed : share;
            owed -= money;
            DisappearMoney(payout.back(), vanishDuration, money);
            payout.pop_back();
        }
        if (isOneByOne) {
            co_await Seconds(pause);
        } else {
            co_await EndOfFrame();
        }
    }
}

void CurrencyStorage::DisappearMoney(Ref<ResourceItem> resourceItem, float vanishLvL, int earnMoney) {
    Ref<Transform> from;
    if (resourceItem) {
        from = resourceItem->GetTransform();
        TweenValue(resourceItem, 1, vanishLvL, vanishDuration,
                   [resourceItem](float alpha) { resourceItem->SetModelPropertyBlockColor(alpha); })
            .With(Ease::OutQuart)
            .Then(resourceItem, [resourceItem] { ObjectPools::DestroyObject(resourceItem->GetObject(), 0, true); });
    }
    // The coin sets off halfway through the fade, while the item still exists to mark the place.
    Engine::StartRoutine(this, SendMoneyToUI(from, 1, earnMoney, vanishDuration / 2, true));
}

Routine CurrencyStorage::SendMoneyToUI(Ref<Transform> goTrans, int howMany, int moneyToEarn, std::optional<float> delay,
                                       bool earnMoney) {
    if (delay) {
        co_await Seconds(*delay);
    }
    for (int sent = 0; sent < howMany; ++sent) {
        // The item may be gone after the delay; the coin then starts from the storage itself.
        FlyCoin(goTrans ? *goTrans : GetTransform(), [moneyToEarn, earnMoney] {
            if (earnMoney) {
                IdleInventory::EarnMoney(moneyToEarn);
            }
        });
    }
}

// When the coin, its target, the canvas or the camera is lacking, `onArrival` runs at once, so the
// money is still credited.
void CurrencyStorage::FlyCoin(Transform& from, const std::function<void()>& onArrival) const {
    if (!moneyUI || !_coinText || !_canvasRectTransform || !Camera::Main()) {
        onArrival();
        return;
    }
    const auto coin =
        ObjectPools::CreateObject(moneyUI, _canvasRectTransform->GetTransform(), {.forceInstantiate = true});
    Transform& body = coin->GetTransform();
    const Vec2 scatter = Random::Shared().InsideUnitCircle() * kCoinScatter;
    body.SetPosition(CalculateUIMoneyTransform(from)->GetTransform().Position() + Vec3{scatter, 0});

    ScaleTo(body, spriteEndScale, spriteMoveDuration).From(spriteScaleSize);
    if (rotateUI) {
        RotateTo(body, rotateVec, spriteMoveDuration);
    }
    // The callback is captured by copy, because the reference passed in does not last until the
    // flight ends.
    MoveTo(body, _coinText->Position(), spriteMoveDuration).With(Ease::Linear).Then(coin, [coin, onArrival] {
        ObjectPools::DestroyObject(*coin, 0, true);
        onArrival();
    });
}

// Viewport points run from 0 to 1, whereas the marker is anchored at the centre: on a canvas of
// 1080 by 1920, (0.75, 0.5) becomes (270, 0). The one marker is shared, so read its position
// before the next call. Needs a main camera and the canvas from `GetRefs`.
Ref<RectTransform> CurrencyStorage::CalculateUIMoneyTransform(Ref<Transform> goTransform) const {
    const Vec2 viewportPoint{Camera::Main()->WorldToViewportPoint(goTransform->Position())};
    _sampleRectTrans->SetAnchoredPosition(_canvasRectTransform->Size() * (viewportPoint - 0.5f));
    return _sampleRectTrans;
}

} // namespace VeskStudio::ArcadeIdleSystem

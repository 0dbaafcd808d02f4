#pragma once

#include <functional>
#include <optional>

#include "arcade_idle/storages/output_storage.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

/// A pile of money. Taking from it pays out exactly what it holds, as coins that fly to its currency's bar in the HUD.
class CurrencyStorage final : public OutputStorage {
public:
    /// The pile that a new player is given. It comes back smaller by one item for each unit of money that the player
    /// has, and not at all to one who has finished the onboarding and spent everything.
    bool isFirstMoney = false;
    /// Whether each item is worth `eachCurrencyValue`, rather than its own value.
    bool useCustomValue = false;
    int eachCurrencyValue = 5;
    /// For a game's own use.
    int maxLayerCount = 15;
    float currencyDisappearDuration = 0.5f;

    /// About how many seconds a payout takes.
    float collectDuration = 0.5f;
    /// The seconds that an item takes to fade, and also the alpha that it fades to.
    float vanishDuration = 0.4f;
    /// Whether a payout sets off a burst of one particle for each item.
    bool launchWithParticle = false;
    Ref<ParticleSystem> particleSystem;

    /// The flying coin, a UI element. Without one, or without a HUD, the money is credited with no flight.
    Template<> moneyUI;
    float spriteMoveDuration = 0.5f;
    /// The coin's scale as it sets off, and as it arrives.
    float spriteScaleSize = 2.7729f;
    float spriteEndScale = 2;
    /// Whether the coin turns to the Euler angles `rotateVec` on its way.
    bool rotateUI = false;
    Vec3 rotateVec = kZero;

    /// Starts the payout, and gives nothing.
    Ref<ResourceItem> TakeLastItem(Ref<Transform> newParent = {}, float jumpPower = 1, float duration = 0.2f) override;
    /// Pays out what it holds now. What arrives meanwhile stays for the next time.
    Routine StartCollecting();
    /// Fades the item to the alpha `vanishLvL`, and sends a coin worth `earnMoney` from it.
    void DisappearMoney(Ref<ResourceItem> resourceItem, float vanishLvL, int earnMoney);
    /// Sends coins from a place in the world. With `earnMoney`, each credits `moneyToEarn` as it arrives.
    Routine SendMoneyToUI(Ref<Transform> goTrans, int howMany, int moneyToEarn, std::optional<float> delay,
                          bool earnMoney);
    /// A marker in the HUD, moved over that place in the world.
    Ref<RectTransform> CalculateUIMoneyTransform(Ref<Transform> goTransform) const;
    void AddMoneyInside(Ref<ResourceItem> item);
    /// Finds the HUD, and in it the coins' target.
    void GetRefs();

    void OnCreate() override { onAddItem.Connect(this, &CurrencyStorage::AddMoneyInside); }
    void OnStart() override;
    void OnDestroy() override;

private:
    /// False when nothing of the first pile is left.
    bool TrimFirstMoney();
    void FlyCoin(Transform& from, const std::function<void()>& onArrival) const;

    Ref<RectTransform> _canvasRectTransform;
    Ref<RectTransform> _sampleRectTrans;
    Ref<Transform> _coinText;
    int _totalMoneyInside = 0;
};

} // namespace VeskStudio::ArcadeIdleSystem

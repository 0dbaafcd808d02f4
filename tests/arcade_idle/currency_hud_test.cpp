/*
 * Checks that the money counter follows the inventory and that flying icons bring earnings to it.
 * The floater launches icons built by BuildFlyingIcon, and the inventory is credited as they land,
 * which in turn updates the bar.
 */
#include "arcade_idle/hud/currency_floater.h"
#include "engine/ui/ui.h"
#include "tests/arcade_idle/inventory_fixture.h"

namespace Testing {
namespace {

Ref<UISplineMovement> BuildFlyingIcon(Object& root) {
    const auto movement = root.AddComponent<UISplineMovement>();
    const auto spline = root.AddComponent<Spline>();
    movement->startPoint = spline->AddPoint(kZero);
    movement->halfPoint = spline->AddPoint(kZero);
    movement->endPoint = spline->AddPoint(kZero);
    movement->halfPointDistance = 20;
    movement->firstSpeed = 100;
    movement->secondSpeed = 2000;
    const auto follower = movement->splineController = root.Add<SplineFollower>("Icon");
    follower->spline = spline;
    // Both handlers hear the same signal, so reaching a control point calls the two of them.
    follower->onControlPointReached.Connect(movement, &UISplineMovement::OnHalfComplete);
    follower->onControlPointReached.Connect(movement, &UISplineMovement::OnMoveComplete);
    return movement;
}

class CurrencyHudTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        Build([this](Object& root) {
            Object& hud = AddOverlayCanvas(root, "Counters")->GetObject();
            bar = AddElement<CurrencyBar>(hud, "Bar");
            bar->currency = money;
            bar->text = AddText(hud, "Amount");
            bar->icon = AddShape(hud, "Icon", Region::Centered({40, 40}, {200, 400}), kWhite);
            floater = hud.AddComponent<CurrencyFloater>();
            floater->currencyGroup = {{money, {"Bill", BuildFlyingIcon}, bar, 1}};
        });
        RunFor(0.5s);
    }

    static std::size_t IconCount() { return Menu().mainCanvas->GetComponentsInChildren<UISplineMovement>().size(); }
    float IconScale() const { return bar->icon->GetTransform().LocalScale().x; }

    Ref<CurrencyBar> bar;
    Ref<CurrencyFloater> floater;
};

TEST_F(CurrencyHudTest, TheBarFollowsItsOwnCurrencyWithOnePunchAtATime) {
    IdleInventory::EarnCurrency(5, wood);
    RunFor(0.1s);
    EXPECT_EQ(bar->text->Text(), "0");
    EXPECT_EQ(IconScale(), 1);

    IdleInventory::EarnMoney(12'000);
    RunFor(0.2s);
    EXPECT_NEAR(IconScale(), 1.2f, 0.01f);
    // Comes while the icon is at its peak of 1.2. A punch started afresh here would still be
    // visible 0.25 s later, when the scale must be back at 1.
    IdleInventory::EarnMoney(500);
    EXPECT_EQ(bar->text->Text(), "12.5K");
    RunFor(0.25s);
    EXPECT_EQ(IconScale(), 1);

    bar->GetObject().SetActive(false);
    // The bar misses this change while inactive and has to catch up on activation: 12,500 - 12,493
    // = 7.
    IdleInventory::SpendMoney(12'493);
    bar->GetObject().SetActive(true);
    EXPECT_EQ(bar->text->Text(), "7");
}

TEST_F(CurrencyHudTest, EarningsAreCreditedInFullAsTheirIconsArrive) {
    // 45 is carried by 20 icons, so some are worth more than 1, yet the sum must be exact. Zero
    // and negative earnings launch nothing.
    for (const auto [earned, icons] : {std::pair(7, 7U), {45, 20U}, {0, 0U}, {-3, 0U}}) {
        IdleInventory::SpendMoney(IdleInventory::TotalMoney());
        // At time scale 0 the icons still appear but cannot arrive, which separates launching from
        // crediting.
        Time::SetScale(0);
        floater->EarnCurrency(money, {100, 100, 0}, earned);
        RunFor(1.4s);
        EXPECT_EQ(IconCount(), icons);
        EXPECT_EQ(IdleInventory::TotalMoney(), 0);

        Time::SetScale(1);
        RunFor(1.5s);
        EXPECT_EQ(IconCount(), 0U);
        EXPECT_EQ(IdleInventory::TotalMoney(), std::max(earned, 0));
    }
    EXPECT_THROW(floater->EarnCurrency(wood, kZero, 1), std::out_of_range);
}

} // namespace
} // namespace Testing

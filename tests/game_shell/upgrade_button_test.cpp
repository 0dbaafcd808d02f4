/*
 * Builds a shop with a single upgrade button, buys through real taps and checks the price, level
 * and money that result. The app is killed and started again for each new shop, so levels that go
 * on rising must come from saved data. The money is set before the popup opens, because its
 * opening is what refreshes the button.
 */
#include <gmock/gmock.h>

#include "engine/ui/ui.h"
#include "framework/managers/persist_manager.h"
#include "framework/settings/game_settings.h"
#include "game_shell/levels/level_settings.h"
#include "game_shell/ui/upgrade_buttons_controller.h"
#include "tests/support/app_test.h"
#include "tests/support/ui_checks.h"

namespace Game {
namespace {

using namespace Testing;

// How a button's price grows. The key keeps the saved levels of different buttons apart, and a
// maximum of 0 or -1 sets no limit.
struct Pricing {
    UpgradeButton::Type type = UpgradeButton::Type::Linear;
    float multiplier = 5;
    int maxLevel = 0;
    std::string key = "speed";
};

class UpgradeButtonTest : public AppTest {
protected:
    /// Starts the app anew, with one button whose first price is 10.
    void OpenShop(const Pricing& pricing) {
        RestartAfterKill();
        // Both settings have to be in place before the shop is built and its components start.
        GameSettings::Provide();
        LevelSettings::Provide();
        Build([&](Object& root) { BuildShop(AddOverlayCanvas(root, "Canvas")->GetObject(), pricing); });
        RunFrames();
    }

    void ShowWith(int money) {
        // The order matters: the button compares its price with the money while the popup opens.
        PersistManager::Instance()->SetMoney(money);
        shop->popup->Show(false, false);
    }

    void Buy() { Tap(host, button->animatedButton); }

    Ref<UpgradeButtonsController> shop;
    Ref<UpgradeButton> button;

private:
    void BuildShop(Object& canvas, const Pricing& pricing) {
        shop = canvas.AddComponent<UpgradeButtonsController>();
        shop->popup = canvas.AddComponent<Popup>();
        shop->popup->overlay = AddElement<Image>(canvas, "Overlay");
        // Ties the refresh of the buttons to the popup's opening, so a popup that was never shown
        // leaves them as they were built.
        shop->popup->onWillShow.Connect(shop, &UpgradeButtonsController::AllButtonsControl);
        Object& box = AddElement(canvas, "Box");
        shop->popup->popupContent = RectOf(box);

        const auto control = AddElement<Button>(box, "Buy");
        button = box.AddComponent<UpgradeButton>();
        button->animatedButton = control->GetObject().AddComponent<AnimatedButton>();
        button->titleText = AddElement<Label>(box, "Title");
        button->levelText = AddElement<Label>(box, "Level");
        button->priceText = AddElement<Label>(box, "Price");
        button->upgradeButtonsController = shop;
        button->key = pricing.key;
        button->type = pricing.type;
        button->multiplier = pricing.multiplier;
        button->maxLevel = pricing.maxLevel;
        button->initPrice = 10;
        control->onClick.Connect(button, &UpgradeButton::UpgradeButtonClick);
        shop->buttons = {button};
    }
};

TEST_F(UpgradeButtonTest, PricesGrowByTheirRuleAcrossRestarts) {
    using Rule = UpgradeButton::Type;
    // Linear adds 5 each time. Fibonacci multiplies the sum of the last two prices and cuts off
    // the fraction: with 0.8, (10 + 10) * 0.8 = 16, then (16 + 10) * 0.8 = 20.8 gives 20. A price
    // too large for an int stays at INT_MAX.
    const std::pair<Pricing, std::vector<int>> cases[] = {{{Rule::Linear, 5, 0, "a"}, {10, 15, 20, 25}},
                                                          {{Rule::Fibonacci, 1, -1, "b"}, {10, 20, 30, 50, 80}},
                                                          {{Rule::Fibonacci, 0.8f, 0, "c"}, {10, 16, 20, 28, 38}},
                                                          {{Rule::Fibonacci, 1e30f, 0, "d"}, {10, INT_MAX, INT_MAX}}};
    for (const auto& [pricing, prices] : cases) {
        // Each purchase is made in a freshly started app with exactly the price in hand, so
        // nothing may be left over.
        for (int level = 1; const int price : prices) {
            OpenShop(pricing);
            ShowWith(price);
            EXPECT_EQ(button->levelText->Text(), fmt::format("Level {}", level++));
            EXPECT_EQ(button->priceText->Text(), std::to_string(price));
            Buy();
            EXPECT_EQ(UpgradeButton::Money(), 0);
        }
    }
}

TEST_F(UpgradeButtonTest, OnlyWhatIsAffordableAndBelowItsMaximumCanBeBought) {
    OpenShop({.maxLevel = 3});
    EXPECT_TRUE(button->animatedButton->GetIsEnabled()) << "a hidden popup is not refreshed";

    // The first purchase costs 10 and leaves 14, too little for the next price of 15, so the level
    // stops at 2.
    ShowWith(24);
    Buy();
    Buy();
    EXPECT_EQ(button->Level(), 2);

    ShowWith(1000);
    Buy();
    Buy();
    // One purchase at 15 reaches level 3, the maximum, and the second tap must not cost anything.
    EXPECT_EQ(UpgradeButton::Money(), 985);
    EXPECT_EQ(button->priceText->Text(), "MAX");
}

} // namespace
} // namespace Game

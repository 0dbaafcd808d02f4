#pragma once

#include <string>

#include "framework/save/persist_data.h"
#include "framework/ui/animated_button.h"
#include "game_shell/prelude.h"

namespace Game {

class UpgradeButtonsController;

/// Buys the next level of something, at a price that grows with each purchase. Level and price are kept in the
/// player record. It does not check the money: its controller disables it while that does not suffice.
class UpgradeButton final : public Component {
public:
    /// The next price is the last plus `multiplier`, or the sum of the last two times `multiplier`.
    enum class Type { Linear, Fibonacci };

    static constexpr std::string_view kLevelName = "Level ";

    std::string title;
    /// Of its record among the player's incrementals.
    std::string key;
    Ref<AnimatedButton> animatedButton;
    Type type = Type::Linear;
    float multiplier = 0;
    int initPrice = 0;
    /// 0 or -1 for no maximum.
    int maxLevel = 0;
    Ref<Label> titleText;
    Ref<Label> levelText;
    Ref<Label> priceText;
    Ref<UpgradeButtonsController> upgradeButtonsController;
    /// Set by the controller once it has marked the button "MAX".
    bool isLevelMax = false;

    int Level() const { return _incremental.level; }
    int Price() const { return _incremental.price; }
    std::string GetLevelText() const { return fmt::format("{}{}", kLevelName, Level()); }
    /// The money of the game's type.
    static int Money();

    /// Loads or creates its record, and fills the labels.
    void Init();
    /// The three steps below, in order.
    void UpgradeButtonClick();
    void SpendMoney() const;
    void UpgradeLevel();
    void PriceUpgrade();

    /// Prices stop at the ends of `int`.
    static int Linear(int price, float multiplier) { return TruncateToInt(static_cast<float>(price) + multiplier); }
    static int Fib(int price, int oldPrice) { return TruncateToInt(static_cast<double>(price) + oldPrice); }

private:
    int NextPrice() const;

    Incremental _incremental{.level = 1};
};

} // namespace Game

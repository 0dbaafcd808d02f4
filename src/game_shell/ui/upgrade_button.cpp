#include "game_shell/ui/upgrade_button.h"

#include "framework/managers/persist_manager.h"
#include "game_shell/money/game_money.h"
#include "game_shell/ui/upgrade_buttons_controller.h"

namespace Game {

int UpgradeButton::Money() {
    return GameMoney::Total();
}

void UpgradeButton::Init() {
    const auto record = PersistManager::Instance();
    if (!record->Incrementals().contains(key)) {
        record->AddIncremental(key, {.oldPrice = initPrice, .price = initPrice, .level = 1});
    }
    _incremental = record->Incrementals().at(key);
    titleText->SetText(title);
    levelText->SetText(GetLevelText());
    priceText->SetText(std::to_string(Price()));
}

void UpgradeButton::UpgradeButtonClick() {
    SpendMoney();
    UpgradeLevel();
    PriceUpgrade();
}

void UpgradeButton::SpendMoney() const {
    GameMoney::Spend(Price());
}

void UpgradeButton::UpgradeLevel() {
    _incremental.level = TruncateToInt(Level() + 1.0);
    PersistManager::Instance()->UpdateIncremental(key, _incremental);
    levelText->SetText(GetLevelText());
}

void UpgradeButton::PriceUpgrade() {
    _incremental.oldPrice = std::exchange(_incremental.price, NextPrice());
    priceText->SetText(std::to_string(Price()));
    PersistManager::Instance()->UpdateIncremental(key, _incremental);
    upgradeButtonsController->AllButtonsControl();
}

int UpgradeButton::NextPrice() const {
    if (type == Type::Linear) {
        return Linear(Price(), multiplier);
    }
    return TruncateToInt(multiplier * static_cast<float>(Fib(Price(), _incremental.oldPrice)));
}

} // namespace Game

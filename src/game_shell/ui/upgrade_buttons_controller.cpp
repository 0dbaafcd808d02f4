#include "game_shell/ui/upgrade_buttons_controller.h"

namespace Game {

void UpgradeButtonsController::Init() const {
    for (const Ref<UpgradeButton>& button : buttons) {
        button->Init();
    }
    AllButtonsControl();
}

void UpgradeButtonsController::AllButtonsControl() const {
    if (popup->state == Popup::State::Hidden) {
        return;
    }
    const int totalMoney = UpgradeButton::Money();
    for (const Ref<UpgradeButton>& button : buttons) {
        if (button->Level() < button->maxLevel || button->maxLevel == 0 || button->maxLevel == -1) {
            button->animatedButton->SetIsEnabled(totalMoney >= button->Price());
        } else if (!std::exchange(button->isLevelMax, true)) {
            button->animatedButton->SetIsEnabled(false);
            button->priceText->SetText("MAX");
        }
    }
}

} // namespace Game

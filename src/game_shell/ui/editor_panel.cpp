/*
 * Carries out the debug panel's controls. Loading a level and closing are left to the listener,
 * while tuning values are written straight into the shared game settings, money goes to the game
 * or the salon, and the log options go to the debug console.
 */
#include "game_shell/ui/editor_panel.h"

#include "engine/scene/scenes.h"
#include "engine/ui/debug_console.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/settings/game_settings.h"
#include "game_shell/levels/level_settings.h"
#include "game_shell/money/game_money.h"
#include "game_shell/ui/salon_view.h"

namespace Game {
namespace {

DebugConsole& Console() {
    return App::Current().Get<DebugConsole>();
}

} // namespace

void EditorPanel::OnStart() {
    Panel::OnStart();
    // Matches the initial value of the debug flag, so that the first toggle shows the popup.
    Console().SetPopupEnabled(false);
    levelsDropdown->SetOptions(LevelSettings::Current().allLevelSceneNames);
}

void EditorPanel::LoadLevelButtonTapped() {
    ScrollToTop();
    // The value is an index into the list of level scenes that filled the dropdown at start, so
    // the listener must read it against that same list.
    listener->EditorPanelLoadLevelButtonTapped(*this, levelsDropdown->Value());
}

void EditorPanel::CloseButtonTapped() {
    ScrollToTop();
    listener->EditorPanelCloseButtonTapped(*this);
}

void EditorPanel::ScrollToTop() const {
    // Vertical position 1 is the top. Both buttons scroll before they call the listener.
    GetComponentInChildren<ScrollView>()->SetVerticalPosition(1);
}

void EditorPanel::OnRangeInputFieldChanged(Ref<RangeInputField> field) const {
    // The sender is recognised by identity, so one handler can serve several fields.
    if (field == thirdPersonForwardSpeedInputField) {
        GameSettings::Current().thirdPersonForwardSpeed = field->Value();
    } else if (field == thirdPersonMaxDegreeDeltaInputField) {
        GameSettings::Current().thirdPersonMaxDegreeDelta = field->Value();
    } else if (field == debuggerFontInputField) {
        // Fractions are cut off: 14.9 gives a size of 14.
        SetFontSize(TruncateToInt(field->Value()));
    }
}

void EditorPanel::MoneyAddClick() const {
    GameMoney::Earn(TruncateToInt(moneyInputField->Value()));
}

void EditorPanel::EarnMoney(int amount) const {
    // A salon is searched for only in an idle game. When none is found there, the amount goes to
    // the ordinary money instead.
    const auto salon = LevelSettings::Current().gameType == GameType::Idle ? FindComponent<ISalonView>() : nullptr;
    if (salon) {
        salon->GrantDollars(amount);
    } else {
        GameMoney::Earn(amount);
    }
}

void EditorPanel::ToggleDebugButton() {
    _isDebugEnabled = !_isDebugEnabled;
    Console().SetPopupEnabled(_isDebugEnabled);
}

void EditorPanel::SetFontSize(int size) const {
    Console().SetFontSize(size);
}

} // namespace Game

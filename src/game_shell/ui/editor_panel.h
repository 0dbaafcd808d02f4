#pragma once

#include "engine/ui/widgets/dropdown.h"
#include "framework/events/base_event.h"
#include "framework/ui/panel.h"
#include "framework/ui/range_input_field.h"
#include "game_shell/prelude.h"

namespace Game {

class EditorPanel;

class IEditorPanel {
public:
    virtual ~IEditorPanel() = default;

    virtual void EditorPanelLoadLevelButtonTapped(EditorPanel& panel, int levelIdx) = 0;
    virtual void EditorPanelCloseButtonTapped(EditorPanel& panel) = 0;
    virtual void EditorPanelClearSaveDataClick(EditorPanel& panel) = 0;
};

/// The debug panel: any level, some tuning, free money, the log, and a fresh start. Its rows are in a scroll view.
class EditorPanel final : public Panel {
public:
    Ref<Dropdown> levelsDropdown;
    Ref<RangeInputField> playerSpeedInputField;
    Ref<RangeInputField> thirdPersonForwardSpeedInputField;
    Ref<RangeInputField> thirdPersonMaxDegreeDeltaInputField;
    Ref<RangeInputField> moneyInputField;
    Ref<RangeInputField> debuggerFontInputField;
    /// Asks the displays of the money to refresh themselves.
    Ref<VoidEvent> onSetMoney;
    Ref<VoidEvent> onTutorialStart;
    Ref<VoidEvent> onTutorialDone;
    Ref<IEditorPanel> listener;

    void LoadLevelButtonTapped();
    void CloseButtonTapped();
    void ClearSaveDataClick() { listener->EditorPanelClearSaveDataClick(*this); }
    void OnRangeInputFieldChanged(Ref<RangeInputField> field) const;

    /// Adds the money field's amount to the money of the game's type.
    void MoneyAddClick() const;
    /// The same for a given amount, except that in a salon it goes to the salon's dollars.
    void EarnMoney(int amount) const;

    void ToggleDebugButton();
    void SetFontSize(int size) const;
    void StartOnboarding() const { onTutorialStart->Raise(); }
    void FinishOnboarding() const { onTutorialDone->Raise(); }
    void RaiseOnSetMoney() const { onSetMoney->Raise(); }

private:
    void OnStart() override;

    void ScrollToTop() const;

    bool _isDebugEnabled = false;
};

} // namespace Game

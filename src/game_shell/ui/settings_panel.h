#pragma once

#include "engine/animation/animator_parameter.h"
#include "framework/ui/panel.h"
#include "game_shell/prelude.h"

namespace Game {

class SettingsPanel;

class ISettingsPanel {
public:
    virtual ~ISettingsPanel() = default;
    virtual void SettingsPanelCloseButtonTapped(SettingsPanel& settingsPanel) = 0;
};

/// The player's switches for sound, music and haptics.
class SettingsPanel final : public Panel {
public:
    /// The trigger for a look that animates its closing.
    static constexpr int kCloseTrigger = AnimatorId("Close");

    /// Each is active while its switch is on.
    Ref<Object> soundButton;
    Ref<Object> musicButton;
    Ref<Object> hapticButton;
    Ref<ISettingsPanel> listener;

    void Display() override;

    void HapticButtonTapped() const;
    void SoundButtonTapped() const;
    void MusicButtonTapped() const;
    void CloseButtonTapped();

private:
    void ShowSwitches() const;
    void AcknowledgeSwitch() const;
};

} // namespace Game

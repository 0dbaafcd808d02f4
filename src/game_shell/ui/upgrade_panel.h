#pragma once

#include "engine/scene/template.h"
#include "framework/ui/panel.h"
#include "game_shell/ui/salon_view.h"

namespace Game {

/// Opens the salon's upgrade popups, which destroy themselves when they are closed.
class UpgradePanel final : public Panel {
public:
    Template<Component> areaUpgradePopUp;
    Template<ICharacterUpgradePopUp> characterUpgradePopUp;
    Ref<Transform> popUpHolder;

    /// A new area popup, as the `T` that it is, for the caller to fill; empty while the last one still exists.
    template <class T = Component>
    Ref<T> GetAreaUpgradePopUp() {
        if (_activePopUp) {
            return {};
        }
        _activePopUp = areaUpgradePopUp.Instantiate(popUpHolder);
        return _activePopUp.As<T>();
    }

    void ActivateCharacterPopUp() const { characterUpgradePopUp.Instantiate(popUpHolder)->Initialize(); }

private:
    Ref<Component> _activePopUp;
};

} // namespace Game

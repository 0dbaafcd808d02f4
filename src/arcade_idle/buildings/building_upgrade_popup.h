#pragma once

#include <vector>

#include "arcade_idle/items/level_upgrade.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/popup.h"

namespace VeskStudio::ArcadeIdleSystem {

class Building;

/// Sells the levels of one track of a building. The scene opens its popup, calls `UpdateUI` before that, and binds
/// the button.
class BuildingUpgradePopup final : public Component {
public:
    Ref<Popup> popup;
    /// When unset, the one above this object.
    Ref<Building> building;
    BuildingUpgradeType upgradeType = BuildingUpgradeType::ProduceDuration;
    float itemOpenDuration = 0.35f;
    Ref<Label> levelText;
    Ref<Label> descriptionText;
    Ref<AnimatedButton> upgradeButton;
    /// One for each level. A star's second child is its highlight.
    std::vector<Ref<Object>> stars;

    void UpdateUI();
    void UpgradeButtonClick();
    void OnPopupWillShow();
    /// Pops the stars up one after another.
    void OpenAnimations();
    static void ToggleStar(const Object& star, bool isHighlighted);

    static void Describe(auto& type) { type.Method("OpenAnimations", &BuildingUpgradePopup::OpenAnimations); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Building& GetBuilding();
    /// Null while the building has no such track.
    const IdleLevelUpgrade* UpgradeData();

    Vec3 _starScale = kOne;
};

} // namespace VeskStudio::ArcadeIdleSystem

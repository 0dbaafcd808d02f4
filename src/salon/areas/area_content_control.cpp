/*
 * Switches objects on and off so that an area shows what fits its state and, within that, its
 * plain or one of its upgraded looks.
 */
#include "salon/areas/area_content_control.h"

#include <algorithm>

namespace Game::Orchidia {

void UpgradeContentControl::UpdateUpgradeContent(int upgradeLevel) const {
    if (!upgradeContents.empty()) {
        ShowOnly(upgradeContents[std::min<std::size_t>(upgradeLevel, upgradeContents.size() - 1)]);
    }
}

void UpgradeContentControl::ShowPlainContent() const {
    if (plainContent) {
        ShowOnly(plainContent);
    } else {
        UpdateUpgradeContent(0);
    }
}

void UpgradeContentControl::ShowOnly(Ref<Object> shown) const {
    for (const auto& look : upgradeContents) {
        // Every look is set, not just the last one shown, so no record of the current look is
        // needed.
        look->SetActive(look == shown);
    }
    if (plainContent) {
        plainContent->SetActive(plainContent == shown);
    }
}

void AreaContentControl::UpdateContent(ImprovableAreaState areaState) {
    // Only an area with nothing shown yet looks up an entry for `Upgraded`.
    if (areaState == ImprovableAreaState::Upgraded && _activeContent) {
        return;
    }
    // Hiding comes first: if two states share an object, it ends up visible.
    if (_activeContent) {
        _activeContent->SetActive(false);
    }
    const auto index = static_cast<std::size_t>(areaState);
    _activeContent = index < contents.size() ? contents[index] : nullptr;
    if (_activeContent) {
        _activeContent->SetActive(true);
    }
}

} // namespace Game::Orchidia

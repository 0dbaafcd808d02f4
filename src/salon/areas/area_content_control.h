#pragma once

#include <vector>

#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Shows one of an area's looks.
class UpgradeContentControl final : public Component {
public:
    /// One for each section of the upgrade popup.
    std::vector<Ref<Object>> upgradeContents;
    /// The look before the upgrade. Without one, that is the first of `upgradeContents`.
    Ref<Object> plainContent;

    /// An index past the end shows the last look.
    void UpdateUpgradeContent(int upgradeLevel) const;
    void ShowPlainContent() const;

private:
    void ShowOnly(Ref<Object> shown) const;
};

/// Shows what stands in an area in each of its states.
class AreaContentControl final : public Component {
public:
    /// In the order of `ImprovableAreaState`. States may share an object, or have none.
    std::vector<Ref<Object>> contents;
    Ref<UpgradeContentControl> upgradeContentControl;

    /// An upgrade leaves the content that is shown where it is.
    void UpdateContent(ImprovableAreaState areaState);

private:
    Ref<Object> _activeContent;
};

} // namespace Game::Orchidia

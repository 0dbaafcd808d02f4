#pragma once

#include "engine/ui/label.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class ImprovableArea;

/// Shows the level that an area waits for, and gives way to the payment zone when that is first reached or passed.
class ReachLevelZone final : public Component {
public:
    Ref<ImprovableArea> improvableArea;
    Ref<Label> reachLevelText;

    int RequiredPlayerLevel() const;
    void OnPlayerLevelUp(int playerLevel);

private:
    void OnStart() override;

    bool _opened = false;
};

} // namespace Game::Orchidia

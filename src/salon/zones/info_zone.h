#pragma once

#include "engine/ui/label.h"
#include "salon/zones/interaction_zone.h"

namespace Game::Orchidia {

class ImprovableArea;

/// Tells whoever stands on it from which level its area can be bought.
class InfoZone final : public InteractionZone {
public:
    Ref<Transform> popUp;
    Ref<Label> lockText;
    Ref<Label> reachLevelText;
    Ref<ImprovableArea> improvableArea;

    void OnEnterZone(Ref<ISnapper> snapper) const;
    void OnExitZone() const;

private:
    void OnStart() override;
};

} // namespace Game::Orchidia

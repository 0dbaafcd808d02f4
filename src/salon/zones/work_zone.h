#pragma once

#include "salon/zones/interaction_zone.h"

namespace Game::Orchidia {

class IWorkArea;

/// Puts the character who stands in it to work.
class WorkZone final : public InteractionZone {
public:
    /// Carries the `IWorkArea`.
    Ref<Object> workAreaObject;

    void WorkerOnEnterZone(Ref<ISnapper> snapper) const;
    void WorkerOnExitZone() const;
    /// The zone ignores its character until it has left and entered again.
    void WorkCompleted() { ForgetCharacter(); }

private:
    void OnCreate() override;

    Ref<IWorkArea> _workArea;
};

} // namespace Game::Orchidia

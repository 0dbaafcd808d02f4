/*
 * Looks up the work area once at creation, then makes the entering character its worker and lays
 * the worker off on exit.
 */
#include "salon/zones/work_zone.h"

#include "salon/core/character.h"
#include "salon/core/snapper.h"
#include "salon/core/work_area.h"

namespace Game::Orchidia {

void WorkZone::OnCreate() {
    _workArea = workAreaObject->GetComponent<IWorkArea>();
}

void WorkZone::WorkerOnEnterZone(Ref<ISnapper> snapper) const {
    _workArea->AssignWorker(snapper->SceneObject().GetComponent<ICharacter>());
}

void WorkZone::WorkerOnExitZone() const {
    _workArea->LayOffWorker();
}

} // namespace Game::Orchidia

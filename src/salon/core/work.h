#pragma once

#include "salon/core/character.h"
#include "salon/core/work_area.h"

namespace Game::Orchidia {

/// Links a character to the place that it works. Each place has one.
class Work final : public Entity {
public:
    explicit Work(IWorkArea& workArea) : _workArea(workArea) {}

    /// Starts the character's bar, and then the place's work.
    void AssignWork(Ref<ICharacter> worker, float workDuration, float remainingDuration, bool upgradable) {
        worker->AssignWork(this, workDuration, remainingDuration, upgradable);
        _workArea.WorkStart();
    }
    /// For the character, when its bar is full.
    void WorkCompleted() { _workArea.WorkEnd(); }
    Ref<IWorkArea> GetWorkArea() const { return _workArea; }

private:
    IWorkArea& _workArea;
};

} // namespace Game::Orchidia

#pragma once

#include "engine/tween/tween.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class Storage;

/// The supply of a self-care machine: one item for each care.
class MachineStorage final : public Component {
public:
    /// What characters fill. It hands its items to `OnAddResourceItem`.
    Ref<Storage> storage;
    /// The marker that asks for supply.
    Ref<Object> content;
    /// An item has landed in the machine.
    Signal<> onAddedResourceItem;

    bool Workable() const { return _activeResourceItemAmount > 0; }
    void OnAddResourceItem(Ref<Object> item);
    void UseResourceItem();
    /// Makes the marker hop.
    void GiveFeedback();

private:
    void OnStart() override;

    Tween _feedbackTween;
    float _contentInitialHeight = 0;
    int _activeResourceItemAmount = 0;
};

} // namespace Game::Orchidia

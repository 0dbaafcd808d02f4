#pragma once

#include "salon/core/salon_state.h"
#include "salon/tutorials/tutorial_item.h"

namespace Game::Orchidia {

class TutorialManager;

/// A step of either tutorial. It shows its item from when it is entered until it is left.
class TutorialStateBase : public SalonState {
public:
    template <class Step>
    TutorialStateBase(Step step, Ref<TutorialItem> item, StateOptions options)
        : SalonState(std::move(options)), _step(static_cast<int>(step)), _item(item) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    TutorialItem& Item() const { return *_item; }
    void HideItem() const { _item->OnExit(_step); }

private:
    int _step;
    Ref<TutorialItem> _item;
};

/// A step that begins with a camera show of its item.
class TutorialShowState : public TutorialStateBase {
public:
    using TutorialStateBase::TutorialStateBase;

    void OnEnter() override;
};

using TakeMoneyState = TutorialShowState;
using RegisterCustomerState = TutorialShowState;
using TakeOilState = TutorialShowState;
using ReleaseOilState = TutorialShowState;
/// These two get their camera show from the zone that goes on sale.
using ActivateReceptionState = TutorialStateBase;
using ActivateHairCutState = TutorialStateBase;
using SolariumStateBase = SalonState;
using SolariumIdleState = SolariumStateBase;

/// The camera and the arrow go with the first customer.
class CustomerFollowState final : public TutorialStateBase {
public:
    using TutorialStateBase::TutorialStateBase;

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;

private:
    Ref<Transform> _customer;
};

/// Its item goes as soon as the first machine's customer has had the care.
class CareCustomerState final : public TutorialShowState {
public:
    CareCustomerState(TutorialState step, Ref<TutorialItem> item, StateOptions options, TutorialManager& manager)
        : TutorialShowState(step, item, std::move(options)), _manager(manager) {}

    void OnLogic() override;

private:
    TutorialManager& _manager;
    bool _completed = false;
};

/// The last step. Once the player has enough stars its item goes, and the manager stops.
class TakeStarState final : public TutorialShowState {
public:
    static constexpr int kStarsToExceed = 10;

    TakeStarState(TutorialState step, Ref<TutorialItem> item, StateOptions options, TutorialManager& manager)
        : TutorialShowState(step, item, std::move(options)), _manager(manager) {}

    void OnLogic() override;

private:
    TutorialManager& _manager;
};

} // namespace Game::Orchidia

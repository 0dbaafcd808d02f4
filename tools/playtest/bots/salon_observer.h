#pragma once

#include <map>

#include "salon/customers/customer.h"
#include "tools/playtest/bots/salon_survey.h"
#include "tools/playtest/observer.h"

namespace Playtest::Salon {

/// The salon is finished when both tutorials are done and everything has been bought.
class SalonObserver final : public Observer {
public:
    void Watch() override;
    bool IsFinished() const override { return _finished; }
    void AddTo(Json& report) const override;

private:
    /// Where and in what state a character has been since when.
    struct Standstill {
        Ref<Component> character;
        Vec3 position;
        int state = 0;
        double since = 0;
    };

    void CountCares();
    void WatchCustomers();
    void WatchWorkers();
    void WatchPurchases();
    /// Says whether the state is another than at the last look.
    bool Track(Ref<Component> character, int state);

    Survey _survey;
    double _now = 0;
    double _nextLook = 0;
    bool _finished = false;

    /// The machines that had a customer in the last frame.
    std::vector<bool> _inUse;
    std::map<CareType, int> _cares;
    int _customersServed = 0;

    std::vector<Standstill> _standstills;
    double _longestStall = 0;

    Purchases _purchases;
    std::optional<double> _lastPurchase;
    double _longestPurchaseWait = 0;
    std::optional<double> _tutorialEnd;
};

} // namespace Playtest::Salon

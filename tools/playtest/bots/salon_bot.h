#pragma once

#include "tools/playtest/bot.h"
#include "tools/playtest/bots/salon_errands.h"

namespace Playtest::Salon {

/// Buys whatever it can afford, and otherwise does the best chore. It remembers nothing that it could not see, and so
/// plays on from any save.
class SalonBot final : public Bot {
public:
    void Act(Hands& hands) override;

private:
    /// Each says whether it had something to do.
    bool ChooseLook(Hands& hands);
    bool Shop(Hands& hands) const;

    void Decide(Hands& hands);
    void RunErrand(Hands& hands);
    std::optional<Offer> CheapestAffordable() const;

    Survey _salon;
    std::optional<Errand> _errand;
    /// For how long it has been on the errand, and at the goal, while free to move.
    float _errandSeconds = 0;
    float _standingSeconds = 0;
    int _looksTried = 0;
    int _looksChosen = 0;
};

} // namespace Playtest::Salon

#pragma once

#include "salon/care/care_type.h"
#include "salon/looks/care.h"

namespace Game::Orchidia {

class Customization;

/// One customer's visual for each care.
class CareFactory {
public:
    /// The looks must have been drawn.
    explicit CareFactory(const Customization& looks);

    /// Null for a value that is no care.
    ICare* GetCare(CareType careType);
    HairCutCare& GetHairCutCare() { return _hairCutCare; }

private:
    HairCutCare _hairCutCare;
    HairWashCare _hairWashCare;
    PermCare _permCare;
    HairDyeCare _hairDyeCare;
    PedicureCare _manicureCare;
    PedicureCare _pedicureCare;
    LastStateCare _spaCare;
    LastStateCare _solariumCare;
};

} // namespace Game::Orchidia

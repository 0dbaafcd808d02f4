/*
 * Builds one customer's cares from its drawn looks and hands them out by type. The factory keeps
 * ownership, so a pointer from GetCare is valid only as long as the factory.
 */
#include "salon/looks/care_factory.h"

#include "salon/looks/customization.h"

namespace Game::Orchidia {

// The cares store the references that the looks hold now, so parts drawn later would not reach
// them. The dye care keeps a reference to `_permCare`, which therefore has to be this factory's
// own member and must not move away.
CareFactory::CareFactory(const Customization& looks)
    : _hairCutCare(looks.initialHair, looks.defaultHair),
      _hairWashCare(looks.dirtyParticle),
      _permCare(looks.defaultHair, looks.defaultPermHair, looks.secondaryStageParticle),
      _hairDyeCare(looks.defaultHair, looks.colorHair, looks.coloredPermHair, _permCare),
      _manicureCare(looks.defaultManicure, looks.newManicure, false),
      _pedicureCare(looks.initialShoes, looks.newPedicure, true),
      _spaCare(looks.initialBody, looks.spaAndMassageBody, false, looks.lastStageParticle),
      _solariumCare(looks.initialBody, looks.solariumBody, true, looks.solariumParticle) {}

ICare* CareFactory::GetCare(CareType careType) {
    switch (careType) {
        case CareType::HairCut: return &_hairCutCare;
        case CareType::HairWash: return &_hairWashCare;
        case CareType::HairDye: return &_hairDyeCare;
        case CareType::Manicure: return &_manicureCare;
        case CareType::Pedicure: return &_pedicureCare;
        case CareType::Perm: return &_permCare;
        case CareType::Spa: return &_spaCare;
        case CareType::Solarium: return &_solariumCare;
    }
    // Reached only by a number cast to CareType that matches no enumerator.
    return nullptr;
}

} // namespace Game::Orchidia

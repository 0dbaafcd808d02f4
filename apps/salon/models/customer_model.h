#pragma once

#include <vector>

#include "apps/common/character/character_rig.h"
#include "engine/particles/particle_system.h"

namespace Game::Orchidia {

inline constexpr int kCustomerModelCount = 6;

/// A customer with every part that a care can swap, and `CustomerController` on the rig's animator. Each part is shown
/// and hidden by activating its one object. Only `initialBody` starts out shown.
struct CustomerModel {
    CharacterRig rig;

    Ref<Object> initialBody;
    /// A robe, a turban and cucumber slices.
    Ref<Object> spaAndMassageBody;
    /// Tanned, in beachwear and sunglasses.
    Ref<Object> solariumBody;

    Ref<Object> defaultHair;
    Ref<Object> defaultPermHair;
    /// The default style and the perm, dyed; entry by entry in the same colours. A dyed perm covers the default one.
    std::vector<Ref<Object>> hairColors;
    std::vector<Ref<Object>> permHairs;
    /// Worn on top of the default hair. The three children of each are its tufts.
    std::vector<Ref<Object>> badHairs;

    std::vector<Ref<Object>> shoes;
    Ref<Object> defaultManicure;
    Ref<Object> newManicure;
    /// Bare feet with painted toes.
    Ref<Object> newPedicure;

    Ref<Object> dirtyParticle;
    Ref<ParticleSystem> lastStageParticle;
    Ref<ParticleSystem> solariumParticle;
    Ref<ParticleSystem> secondaryStageParticle;
};

/// `variant` is below `kCustomerModelCount`.
CustomerModel AddCustomerModel(Object& parent, int variant);

} // namespace Game::Orchidia

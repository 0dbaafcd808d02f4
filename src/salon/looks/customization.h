#pragma once

#include <optional>
#include <vector>

#include "salon/core/salon_types.h"
#include "salon/looks/care_factory.h"

namespace Game::Orchidia {

/// Draws a customer's looks from the parts that its model carries, and changes them with each care.
class Customization final : public Component {
public:
    Ref<Object> initialBody;
    Ref<Object> spaAndMassageBody;
    Ref<Object> solariumBody;
    Ref<Object> defaultHair;
    Ref<Object> defaultPermHair;
    Ref<Object> defaultManicure;
    Ref<Object> newManicure;
    Ref<Object> newPedicure;
    Ref<Object> dirtyParticle;
    /// Each needs an entry; of several, the last is never drawn. Colours and perms go together, entry by entry.
    std::vector<Ref<Object>> hairColors;
    std::vector<Ref<Object>> permHairs;
    std::vector<Ref<Object>> badHairs;
    std::vector<Ref<Object>> shoes;
    /// For the spa, the solarium and the perm.
    Ref<ParticleSystem> lastStageParticle;
    Ref<ParticleSystem> solariumParticle;
    Ref<ParticleSystem> secondaryStageParticle;

    /// What `Initialize` has drawn. Only a customer whose first wish is a hair cut has the messy `initialHair`.
    Ref<Object> initialShoes;
    Ref<Object> colorHair;
    Ref<Object> coloredPermHair;
    Ref<Object> initialHair;

    void Initialize(const std::vector<CareType>& expectations);
    void Customize(CareType careType, CustomizeStatus status);
    /// Only a hair cut shows while it runs.
    void CareCustomizationStart(CareType careType, float careDuration);
    void CareCustomizationPause(CareType careType);

private:
    std::optional<CareFactory> _careFactory;
};

} // namespace Game::Orchidia

#pragma once

#include <optional>
#include <vector>

#include "salon/care/care_type.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// The tools that are held while giving one care.
struct CareGadget {
    CareType careType{};
    std::vector<Ref<Object>> gadget;
};

/// Puts the tools of a care into the hands of the player or a worker.
class PlayerCustomization final : public Component {
public:
    std::vector<CareGadget> gadgetList;

    /// Puts away whatever was held before.
    void ActivateGadget(CareType careType);
    void DisableGadget();

private:
    void ShowActiveGadget(bool shown) const;

    std::optional<CareGadget> _activeGadget;
};

} // namespace Game::Orchidia

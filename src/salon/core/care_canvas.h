#pragma once

#include "engine/ui/image.h"
#include "salon/core/sprite_resource.h"

namespace Game::Orchidia {

/// Shows, over a character who works, what the work is.
class CareCanvas final : public Component {
public:
    SpriteResource careSpriteResource;
    Ref<Image> careImage;
    /// Shown during a care, and during a registration.
    Ref<Object> careWorkArea;
    Ref<Object> receptionWorkArea;

    void SetCare(CareType targetCareType) const;
    /// Shows a registration.
    void SetCare() const;

private:
    void Show(bool caring) const;
};

} // namespace Game::Orchidia

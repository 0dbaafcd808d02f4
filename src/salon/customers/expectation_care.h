#pragma once

#include "engine/ui/image.h"
#include "salon/core/sprite_resource.h"

namespace Game::Orchidia {

/// The bubble that shows which care a customer wants.
class ExpectationCare final : public Component {
public:
    Ref<Object> expectationContent;
    SpriteResource careSpriteResource;
    Ref<Image> careImage;

    void SetExpectationCare(CareType targetCareType) const {
        expectationContent->SetActive(true);
        careImage->sprite = careSpriteResource.Of(targetCareType);
    }
    void DisableExpectationSprite() const { expectationContent->SetActive(false); }
};

} // namespace Game::Orchidia

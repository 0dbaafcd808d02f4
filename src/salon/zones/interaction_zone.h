#pragma once

#include "engine/ui/image.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class ISnapper;

/// A patch of floor, with a trigger collider, that follows one character from entering to leaving.
class InteractionZone : public Component {
public:
    /// With `snapping`, a character who stops in the zone is moved to `dropPoint` in `snapSensitivity` seconds.
    Ref<Transform> dropPoint;
    bool snapping = false;
    float snapSensitivity = 0;
    /// The zone acts only once the character stands still.
    bool mustStop = false;

    /// With `zoneAnimate`, the background takes one colour while the zone is empty and another while it is not.
    bool zoneAnimate = false;
    Ref<Image> zoneBgImage;
    Color zoneDefaultColor;
    Color zoneDetectionColor;

    Signal<Ref<ISnapper>> onInteractedZone;
    /// Not raised for a character under whom the zone is hidden.
    Signal<Ref<ISnapper>> onNonInteractedZone;

    Ref<ISnapper> SnappedCharacter() const { return _snappedCharacter; }
    /// The character in the zone has stopped.
    void SnapperReleaseMovement();

protected:
    InteractionZone() = default;

    /// Lets go of the character without a word. It counts again once it has left and entered.
    void ForgetCharacter();

private:
    void OnEnable() override;
    void OnDisable() override { ForgetCharacter(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void FadeBackground(Color color, float seconds) const;

    Ref<ISnapper> _snappedCharacter;
};

/// A zone whose events the scene binds as it likes.
class AreaZone final : public InteractionZone {};

} // namespace Game::Orchidia

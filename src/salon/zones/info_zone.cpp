/*
 * Writes the level an area needs on its labels, and grows or shrinks the pop-up as a character
 * enters or leaves. Both ways stop the running tween first, so a quick return does not leave two
 * of them pulling at one scale.
 */
#include "salon/zones/info_zone.h"

#include "engine/tween/tweens.h"
#include "salon/areas/improvable_area.h"

namespace Game::Orchidia {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kShrunkScale = 0.1f;

} // namespace

void InfoZone::OnStart() {
    // Levels count from 0 inside and from 1 on screen: a required 4 is shown as 5.
    const int shownLevel = improvableArea->areaItem->requiredPlayerLevel + 1;
    reachLevelText->SetText(std::to_string(shownLevel));
    lockText->SetText(fmt::format("到达{}级解锁", shownLevel));
}

void InfoZone::OnEnterZone(Ref<ISnapper> snapper) const {
    KillTweens(popUp);
    popUp->GetObject().SetActive(true);
    ScaleTo(popUp, 1, kPopSeconds).From(kShrunkScale).With(Ease::OutBack);
}

void InfoZone::OnExitZone() const {
    KillTweens(popUp);
    ScaleTo(popUp, kShrunkScale, kPopSeconds).From(1).With(Ease::InBack).Then(this, [this] {
        popUp->GetObject().SetActive(false);
    });
}

} // namespace Game::Orchidia

/*
 * Changes a customer's model by switching its parts on and off. The base completion hides
 * `initial` and shows `target`, and the cares here add particles, a preview at preparation or a
 * gradual cut. Dyeing also rewires the perm care, so those two share state.
 */
#include "salon/looks/care.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"

namespace Game::Orchidia {
namespace {

constexpr float kSharePerTuft = 0.33333334f;

void Show(Ref<Object> part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

} // namespace

void Care::ShowTarget(bool shown) const {
    Show(initial, !shown);
    Show(target, shown);
}

void HairCutCare::StartCare(float careDuration) {
    PauseCare();
    if (!_badHairHolder) {
        return;
    }
    // With three tufts, the first goes at a share of about 0.33, the second at 0.67 and the third
    // at 1. Each update hides at most one, and each start counts again from the first tuft.
    const auto cut = [this, tuft = 0](float share) mutable {
        const Transform& tufts = _badHairHolder->GetTransform();
        if (tuft < tufts.ChildCount() && share >= static_cast<float>(tuft + 1) * kSharePerTuft) {
            tufts.Child(tuft++).GetObject().SetActive(false);
        }
    };
    _careTween = TweenValue(this, 0, 1, careDuration, cut).With(Ease::Linear);
}

void PermCare::CareCompleted() {
    _madePerm = true;
    _particleSystem->Play();
    Care::CareCompleted();
}

void HairDyeCare::CareCompleted() {
    Care::CareCompleted();
    // From here on the perm starts from the coloured hair and ends in the coloured perm, so a perm
    // made later keeps the colour.
    _permCare.initial = target;
    _permCare.target = _permHair;
    if (_permCare.MadePerm()) {
        _permCare.CareCompleted();
    }
}

void PedicureCare::PrepareCare() {
    if (_extraBase) {
        ShowTarget(true);
    } else {
        Show(initial, true);
    }
}

void LastStateCare::PrepareCare() {
    if (!_swap) {
        ShowTarget(true);
        _particle->Play();
    }
}

void LastStateCare::CareCompleted() {
    _particle->Play();
    // Without `_swap` this brings the first body back.
    ShowTarget(_swap);
}

} // namespace Game::Orchidia

#pragma once

#include <utility>

#include "engine/tween/tween.h"
#include "salon/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Orchidia {

/// What one care does to a customer's looks.
class ICare {
public:
    virtual ~ICare() = default;

    /// The customer has sat down.
    virtual void PrepareCare() = 0;
    virtual void InProcess() = 0;
    virtual void CareCompleted() = 0;
};

/// Replaces one part of the customer with another when it completes. Either may be unset.
class Care : public ICare {
public:
    Ref<Object> initial;
    Ref<Object> target;

    Care(Ref<Object> initial, Ref<Object> target) : initial(initial), target(target) {}

    void PrepareCare() override {}
    void InProcess() override {}
    void CareCompleted() override { ShowTarget(true); }

protected:
    /// Shows one of the two parts, and hides the other.
    void ShowTarget(bool shown) const;
};

/// Cuts the messy hair off, tuft by tuft.
class HairCutCare final : public Care, public Entity {
public:
    /// The children of `badHair` are its tufts.
    HairCutCare(Ref<Object> badHair, Ref<Object> hair) : Care(badHair, hair), _badHairHolder(badHair) {}

    /// A tuft goes with each third of the time.
    void StartCare(float careDuration);
    void PauseCare() const { _careTween.Kill(); }

private:
    Tween _careTween;
    Ref<Object> _badHairHolder;
};

/// Washes the dirt off.
class HairWashCare final : public Care {
public:
    explicit HairWashCare(Ref<Object> particle) : Care({}, {}), _particle(particle) {}

    void CareCompleted() override { _particle->SetActive(false); }

private:
    Ref<Object> _particle;
};

/// Curls the hair.
class PermCare final : public Care {
public:
    PermCare(Ref<Object> hair, Ref<Object> permHair, Ref<ParticleSystem> particleSystem)
        : Care(hair, permHair), _particleSystem(particleSystem) {}

    bool MadePerm() const { return _madePerm; }
    void CareCompleted() override;

private:
    bool _madePerm = false;
    Ref<ParticleSystem> _particleSystem;
};

/// Colours the hair, and with it the perm, whether that comes before or after.
class HairDyeCare final : public Care {
public:
    HairDyeCare(Ref<Object> hair, Ref<Object> colorHair, Ref<Object> permHair, PermCare& permCare)
        : Care(hair, colorHair), _permCare(permCare), _permHair(permHair) {}

    void CareCompleted() override;

private:
    PermCare& _permCare;
    Ref<Object> _permHair;
};

/// Paints nails. With an extra base, such as shoes, that comes off for the care and goes back on after it.
class PedicureCare final : public Care {
public:
    PedicureCare(Ref<Object> initial, Ref<Object> target, bool extraBase)
        : Care(initial, target), _extraBase(extraBase) {}

    void PrepareCare() override;
    void CareCompleted() override { ShowTarget(!_extraBase); }

private:
    bool _extraBase;
};

/// Changes the whole body: for good with `swap`, and otherwise for as long as the care lasts.
class LastStateCare final : public Care {
public:
    LastStateCare(Ref<Object> body, Ref<Object> newBody, bool swap, Ref<ParticleSystem> particle)
        : Care(body, newBody), _swap(swap), _particle(particle) {}

    void PrepareCare() override;
    void CareCompleted() override;

private:
    bool _swap;
    Ref<ParticleSystem> _particle;
};

} // namespace Game::Orchidia

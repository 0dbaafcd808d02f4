/*
 * Draws a customer's looks once, then passes each stage of a care to the object that shows it.
 * Initialize has to run first, because it creates the care factory, and the other methods throw
 * std::bad_optional_access without one.
 */
#include "salon/looks/customization.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Game::Orchidia {
namespace {

/// Any index but the last, unless that is the only one.
int DrawIndex(std::size_t count) {
    return Random::Shared().Range(0, static_cast<int>(count) - 1);
}

Ref<Object> DrawAndShow(const std::vector<Ref<Object>>& parts) {
    const Ref<Object> part = parts.at(DrawIndex(parts.size()));
    part->SetActive(true);
    return part;
}

} // namespace

void Customization::Initialize(const std::vector<CareType>& expectations) {
    initialShoes = DrawAndShow(shoes);
    // One index serves both lists, so the colour and its perm match. The shorter list sets the
    // bound: with five colours and three perms, the draw is made as if there were three of each.
    const int color = DrawIndex(std::min(hairColors.size(), permHairs.size()));
    colorHair = hairColors.at(color);
    coloredPermHair = permHairs.at(color);
    defaultHair->SetActive(true);
    // An empty list of wishes throws here. A hair cut wished for later gets no messy hair, so its
    // care has no tufts to cut.
    if (expectations.at(0) == CareType::HairCut) {
        initialHair = DrawAndShow(badHairs);
    }
    if (std::ranges::count(expectations, CareType::HairWash) > 0) {
        dirtyParticle->SetActive(true);
    }
    // This comes last because the factory copies the parts drawn above. A second call would
    // replace the factory and forget a perm already made.
    _careFactory.emplace(*this);
}

void Customization::Customize(CareType careType, CustomizeStatus status) {
    ICare* care = _careFactory.value().GetCare(careType);
    if (!care) {
        throw std::out_of_range("careType");
    }
    switch (status) {
        case CustomizeStatus::Prepare: return care->PrepareCare();
        case CustomizeStatus::InProcess: return care->InProcess();
        case CustomizeStatus::Completed: return care->CareCompleted();
    }
    throw std::out_of_range("status");
}

void Customization::CareCustomizationStart(CareType careType, float careDuration) {
    if (careType == CareType::HairCut) {
        _careFactory.value().GetHairCutCare().StartCare(careDuration);
    }
}

void Customization::CareCustomizationPause(CareType careType) {
    if (careType == CareType::HairCut) {
        _careFactory.value().GetHairCutCare().PauseCare();
    }
}

} // namespace Game::Orchidia

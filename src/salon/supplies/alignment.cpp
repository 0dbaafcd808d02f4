/*
 * Hands each new item to the layout strategy chosen by `alignmentType`, which moves it into place.
 */
#include "salon/supplies/alignment.h"

#include <stdexcept>

namespace Game::Orchidia {

void Alignment::AddElementToStack(Ref<Transform> transform, float delay) {
    // Rows and towers lay out the holder's children, so the item has to be one of them before
    // Align runs.
    transform->SetParent(objectsHolder);
    const bool placesOneItem = alignmentType == AlignmentType::Grid || alignmentType == AlignmentType::Custom;
    Strategy().Align(placesOneItem ? *transform : *objectsHolder, spacing, delay);
}

IAlignmentStrategy& Alignment::Strategy() {
    // An item may arrive before OnStart, so whichever comes first makes the strategy. It keeps the
    // settings of that moment: later changes to the type, motion or places have no effect, while
    // `spacing` is read for each item.
    if (!_alignmentStrategy) {
        _alignmentStrategy = MakeStrategy();
    }
    return *_alignmentStrategy;
}

std::unique_ptr<IAlignmentStrategy> Alignment::MakeStrategy() const {
    const StackMotion motion{stackDuration, stackEase, archHeight};
    switch (alignmentType) {
        case AlignmentType::Horizontal: return std::make_unique<HorizontalAlignment>();
        case AlignmentType::Vertical: return std::make_unique<VerticalAlignment>(motion);
        case AlignmentType::Grid: return std::make_unique<GridAlignment>(caseList, motion, baseHeight);
        case AlignmentType::Custom: return std::make_unique<CustomAlignment>(baseList, motion);
    }
    throw std::out_of_range("No such alignment type");
}

} // namespace Game::Orchidia

#pragma once

#include <memory>
#include <vector>

#include "salon/supplies/alignment_strategies.h"

namespace Game::Orchidia {

enum class AlignmentType { Horizontal, Vertical, Grid, Custom };
DESCRIBE_ENUM(AlignmentType, Horizontal, Vertical, Grid, Custom)

/// A place that lays out the items it is given.
class Alignment : public Component {
public:
    AlignmentType alignmentType = AlignmentType::Horizontal;
    /// The parent of the items, and of nothing else.
    Ref<Transform> objectsHolder;
    /// How an item gets to its place.
    float stackDuration = 0;
    float archHeight = 0;
    Ease stackEase = Ease::OutQuad;
    float spacing = 1;
    /// For a grid: its slots, which have no other children, and the world height of their first items.
    std::vector<Ref<Transform>> caseList;
    float baseHeight = 0;
    /// For a custom layout: its places.
    std::vector<Ref<Transform>> baseList;

    void AddElementToStack(Ref<Transform> transform, float delay);

protected:
    Alignment() = default;

    void OnStart() override { Strategy(); }

private:
    IAlignmentStrategy& Strategy();
    std::unique_ptr<IAlignmentStrategy> MakeStrategy() const;

    std::unique_ptr<IAlignmentStrategy> _alignmentStrategy;
};

} // namespace Game::Orchidia

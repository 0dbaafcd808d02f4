#pragma once

#include <utility>
#include <vector>

#include "engine/tween/ease.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// One way to lay items out.
class IAlignmentStrategy {
public:
    virtual ~IAlignmentStrategy() = default;

    /// Rows and towers take the holder of the items and lay all of them out; the others take the new item.
    virtual void Align(Transform& transform, float spacing, float delay) = 0;
    virtual void TweenObject(Transform& tweenObject, Vec3 targetPoint, float delay) = 0;
};

/// How an item gets to its place.
struct StackMotion {
    float duration = 0;
    Ease ease = Ease::OutQuad;
    float archHeight = 0;
};

/// A row along the holder's x.
class HorizontalAlignment final : public IAlignmentStrategy {
public:
    void Align(Transform& holder, float spacing, float delay) override;
    void TweenObject(Transform& tweenObject, Vec3 targetPoint, float delay) override;
};

/// A tower on the holder.
class VerticalAlignment final : public IAlignmentStrategy {
public:
    explicit VerticalAlignment(StackMotion motion) : _motion(motion) {}

    void Align(Transform& holder, float spacing, float delay) override;
    void TweenObject(Transform& tweenObject, Vec3 targetPoint, float delay) override;

private:
    StackMotion _motion;
};

/// Piles on slots, which are served in turn.
class GridAlignment final : public IAlignmentStrategy {
public:
    GridAlignment(std::vector<Ref<Transform>> slots, StackMotion motion, float baseHeight)
        : _caseTransformList(std::move(slots)), _motion(motion), _baseHeigth(baseHeight) {}

    void Align(Transform& item, float stackHeight, float delay) override;
    void TweenObject(Transform& tweenObject, Vec3 targetPoint, float delay) override;

private:
    std::vector<Ref<Transform>> _caseTransformList;
    StackMotion _motion;
    float _baseHeigth;
    std::size_t _lastSlotIndex = 0;
};

/// Given places, which are served in turn.
class CustomAlignment final : public IAlignmentStrategy {
public:
    CustomAlignment(std::vector<Ref<Transform>> places, StackMotion motion)
        : _baseList(std::move(places)), _motion(motion) {}

    void Align(Transform& item, float spacing, float delay) override;
    void TweenObject(Transform& tweenObject, Vec3 targetPoint, float delay) override;

private:
    std::vector<Ref<Transform>> _baseList;
    StackMotion _motion;
    std::size_t _index = 0;
};

} // namespace Game::Orchidia

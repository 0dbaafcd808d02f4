#pragma once

#include "arcade_idle/items/idle_item.h"
#include "engine/graphics/renderer.h"

namespace VeskStudio::ArcadeIdleSystem {

/// One piece of a currency in the world. Whenever it is activated, as by its pool, it looks and counts as new; only
/// when it is hidden and shown again with what holds it does it stay as it was.
class ResourceItem final : public Component {
public:
    enum class State { Idle, Processing, Collected };

    Ref<Currency> currency;
    Ref<Collider> modelCollider;
    /// Whether characters may pick it up from the ground.
    bool pickable = false;
    /// How much of the currency it is worth. A change outlasts a stay in the pool.
    int value = 1;
    /// Whether `itemSize` stays as it is set. Otherwise the model is measured.
    bool useCustomItemSize = false;
    Ref<Renderer> model;
    /// Its height is the step of a stack.
    Vec3 itemSize = kZero;
    /// Whether it is activated at the world scale `staticScale`, whatever its parent's.
    bool useStaticScale = false;
    Vec3 staticScale = kOne;

    /// The item size of a template's copies; zero for no template, or one without an item.
    static Vec3 SizeOf(const Template<>& itemTemplate);

    State CurrentState() const { return _state; }
    void SetCurrentState(State state) { HandleState(std::exchange(_state, state), state); }
    /// A hook for a game to fill.
    void HandleState(State previousState, State newState) {}

    /// Measures the model as it stands in the world now, unless the size is custom.
    void CalculateItemSize();
    /// Fades this item alone.
    void SetModelPropertyBlockColor(float alpha) const;
    void SetColliderTrigger(bool isTrigger) const;
    /// Both stop at the ends of `int`.
    void SumValue(int addValue) { value = TruncateToInt(static_cast<double>(value) + addValue); }
    void MultiplyValue(int multiplyValue) { value = TruncateToInt(static_cast<double>(value) * multiplyValue); }

    /// Shrinks away over `duration`, and goes back to its pool as long again after that.
    void Destroy(float duration);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 FreshLocalScale() const;

    State _state = State::Idle;
    Vec3 _scale = kOne;
    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Color _color;
    /// The parent that it had when something above it was deactivated.
    Ref<Transform> _hiddenWith;
};

} // namespace VeskStudio::ArcadeIdleSystem

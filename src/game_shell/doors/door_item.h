#pragma once

#include <string>

#include "engine/core/describe.h"
#include "game_shell/prelude.h"

namespace Game {

enum class DoorType { Positive, Negative, Neutral };
DESCRIBE_ENUM(DoorType, Positive, Negative, Neutral)

enum class OperationType { Add, Subtract, Multiply, Divide };
DESCRIBE_ENUM(OperationType, Add, Subtract, Multiply, Divide)

/// The sum that a math door stands for.
struct DoorItem {
    DoorType type = DoorType::Positive;
    OperationType operation = OperationType::Add;
    float factor = 0;
    std::string title;

    /// "+5", "x2"
    std::string SignedFactor() const;
    /// The new value for `Add` and `Subtract`, but the size of the change for `Multiply` and `Divide`.
    /// A value of 0 always gives 0.
    float CalculateMath(float value) const;

    static void Describe(auto& type) {
        type.Field("type", &DoorItem::type);
        type.Field("operation", &DoorItem::operation);
        type.Field("factor", &DoorItem::factor);
        type.Field("title", &DoorItem::title);
    }
};

} // namespace Game

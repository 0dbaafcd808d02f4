/*
 * Works out the text a math door shows and the number it yields for a given value.
 */
#include "game_shell/doors/door_item.h"

namespace Game {

std::string DoorItem::SignedFactor() const {
    constexpr std::string_view kSigns = "+-x/";
    const auto index = static_cast<std::size_t>(operation);
    return fmt::format("{}{}", index < kSigns.size() ? kSigns.substr(index, 1) : "", factor);
}

float DoorItem::CalculateMath(float value) const {
    if (value == 0) {
        return 0;
    }
    switch (operation) {
        case OperationType::Add: return value + factor;
        case OperationType::Subtract: return value - factor;
        // A factor of 3 turns 10 into 20, the amount gained and not the product 30.
        case OperationType::Multiply: return factor * value - value;
        case OperationType::Divide: return value - value / factor;
    }
    return value;
}

} // namespace Game

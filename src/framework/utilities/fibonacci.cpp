/*
 * Offers a plain product and Binet's closed formula, which needs no loop or recursion.
 */
#include "framework/utilities/fibonacci.h"

#include <cmath>

#include "engine/core/math.h"

namespace VeskStudio::Fibonacci {

int Simple(int number, int multiplier) {
    // Computes number × (1 + multiplier), so 3 and 4 give 15; unsigned arithmetic wraps on
    // overflow.
    return static_cast<int>(static_cast<unsigned>(number) * (1U + static_cast<unsigned>(multiplier)));
}

int Binet(int number) {
    constexpr double kPhi = 1.618033988749895;
    constexpr double kPsi = -0.6180339887498949;
    constexpr double kRootOfFive = 2.23606797749979;
    return Engine::TruncateToInt((std::pow(kPhi, number) - std::pow(kPsi, number)) / kRootOfFive);
}

} // namespace VeskStudio::Fibonacci

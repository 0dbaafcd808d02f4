/*
 * Remapping between ranges and rounding to a step. Each `Remap` computes through the float `Map`,
 * then passes the result through one optional clamp; the double and int forms first narrow their
 * arguments in `MapAsFloat`.
 */
#include "framework/extensions/number_extensions.h"

#include <cmath>
#include <limits>

#include "engine/core/math.h"

namespace VeskStudio::NumberExtensions {
namespace {

template <class T>
T ClampIf(bool shouldClamp, T value, T min, T max) {
    return shouldClamp ? Engine::Clamp(value, min, max) : value;
}

template <class T>
float MapAsFloat(T number, T xMin, T xMax, T yMin, T yMax) {
    return Map(static_cast<float>(number), static_cast<float>(xMin), static_cast<float>(xMax), static_cast<float>(yMin),
               static_cast<float>(yMax));
}

} // namespace

float Map(float number, float xMin, float xMax, float yMin, float yMax) {
    const float width = xMax - xMin;
    // Catches zero and negative widths before the division. `Remap` may still clamp the number
    // returned here: 7 with a source of 5 to 5 and a target of 0 to 1 gives 1.
    if (width < std::numeric_limits<float>::denorm_min()) {
        return number;
    }
    return (number - xMin) * (yMax - yMin) / width + yMin;
}

float Remap(float number, float xMin, float xMax, float yMin, float yMax, bool shouldClamp) {
    return ClampIf(shouldClamp, Map(number, xMin, xMax, yMin, yMax), yMin, yMax);
}

double Remap(double number, double xMin, double xMax, double yMin, double yMax, bool shouldClamp) {
    return ClampIf(shouldClamp, MapAsFloat(number, xMin, xMax, yMin, yMax), static_cast<float>(yMin),
                   static_cast<float>(yMax));
}

int Remap(int number, int xMin, int xMax, int yMin, int yMax, bool shouldClamp) {
    // Truncated before the clamp, which therefore compares whole numbers: 1 from 0..3 to 0..10 is
    // 3.33 and gives 3.
    return ClampIf(shouldClamp, Engine::TruncateToInt(MapAsFloat(number, xMin, xMax, yMin, yMax)), yMin, yMax);
}

double RoundToNearest(double n, double x) {
    return x == 0 ? n : std::nearbyint(n / x) * x;
}

} // namespace VeskStudio::NumberExtensions

#pragma once

namespace VeskStudio::NumberExtensions {

/// Maps `number` linearly from [xMin, xMax] to [yMin, yMax]; an empty or reversed source range leaves it unchanged.
float Map(float number, float xMin, float xMax, float yMin, float yMax);

/// `Map`, optionally clamped to [yMin, yMax]. All three forms compute in single precision; the whole-number one
/// truncates as `TruncateToInt` does.
float Remap(float number, float xMin, float xMax, float yMin, float yMax, bool shouldClamp = false);
double Remap(double number, double xMin, double xMax, double yMin, double yMax, bool shouldClamp = false);
int Remap(int number, int xMin, int xMax, int yMin, int yMax, bool shouldClamp = false);

/// The multiple of `x` nearest to `n`; exact halves go to the even multiple. A step of 0 gives `n`.
double RoundToNearest(double n, double x);

} // namespace VeskStudio::NumberExtensions

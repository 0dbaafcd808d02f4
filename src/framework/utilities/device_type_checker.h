#pragma once

namespace VeskStudio::DeviceTypeChecker {

/// 0 for a screen that does not tell its density.
float DeviceDiagonalSizeInInches();

/// Larger than 6.5 inches, and less than twice as long as it is wide.
bool IsTablet();

} // namespace VeskStudio::DeviceTypeChecker

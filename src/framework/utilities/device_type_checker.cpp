/*
 * Derives the diagonal from pixels and density, and combines it with the proportions to tell
 * tablets from phones.
 */
#include "framework/utilities/device_type_checker.h"

#include "engine/device/screen.h"
#include "framework/prelude.h"

namespace VeskStudio::DeviceTypeChecker {

float DeviceDiagonalSizeInInches() {
    const IScreen& screen = App::Current().Host<IScreen>();
    return screen.Dpi() > 0 ? Length(screen.Size()) / screen.Dpi() : 0;
}

bool IsTablet() {
    constexpr float kLargestPhoneInches = 6.5f;
    const Vec2 size = App::Current().Host<IScreen>().Size();
    // 1536 × 2048 at 264 dpi gives 2560 / 264, about 9.7 inches, and 2048 < 3072, so it counts as
    // a tablet.
    return DeviceDiagonalSizeInInches() > kLargestPhoneInches &&
           std::max(size.x, size.y) < 2 * std::min(size.x, size.y);
}

} // namespace VeskStudio::DeviceTypeChecker

#pragma once

namespace Host {

/// The size of the screen that stands in for a phone's.
struct WindowSize {
    static constexpr int kSmallestSide = 120;
    static constexpr int kLargestSide = 8192;
    /// The density that makes the default size a phone of five and a half inches.
    static constexpr float kDpi = 200;

    int width = 540;
    int height = 960;
};

} // namespace Host

#pragma once

#include <stdexcept>

namespace Host {

/// A reason why an app cannot start, worded as one line for the person who started it.
class LaunchError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Host

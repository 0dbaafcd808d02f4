#pragma once

#include <string>

namespace TandrilSDK {

struct OfflinePlayConfig {
    bool IsOfflinePlayEnabled = false;
    /// Seconds of game time between two looks at the network.
    int NetworkCheckDuration = 0;
    /// The texts of the offline panel.
    std::string Title;
    std::string Message;
};

} // namespace TandrilSDK

#pragma once

#include <string_view>

namespace Game::Orchidia {

/// A saved amount, level or index, brought into a range in which sums of them cannot overflow: never negative.
int LoadCount(std::string_view key, int fallback = 0);

} // namespace Game::Orchidia

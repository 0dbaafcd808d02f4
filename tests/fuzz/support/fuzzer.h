#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

/// Each fuzzer defines this. An exception that leaves it is a finding, as is a sanitizer's report.
void Try(std::string_view input);

/// Reports a finding unless the promise has been kept.
void Require(bool isKept, std::string_view promise);

/// The input's lines, and then empty ones until there are `atLeast`.
std::vector<std::string> Lines(std::string_view input, std::size_t atLeast = 0);

} // namespace Fuzz

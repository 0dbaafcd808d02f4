#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RegexOptions {
    bool ignoreCase = false;
    /// The dot also matches a line break.
    bool singleLine = false;
    /// Only named groups capture.
    bool explicitCapture = false;
};

struct RegexMatch {
    /// Where the match starts in the text, in bytes.
    std::size_t index = 0;
    std::string value;
    /// The captures by their numbers; 0 is the whole match, and a group that took no part is empty.
    std::vector<std::string> groups;

    std::size_t End() const { return index + value.size(); }
};

/// A compiled regular expression over UTF-8 text, with look-ahead and look-behind. Cheap to copy.
/// A search that backtracks without end is given up with `std::runtime_error`.
class Regex {
public:
    /// Throws `std::invalid_argument` for a pattern that does not compile.
    explicit Regex(std::string_view pattern, RegexOptions options = {});

    /// The first match that starts at or after `from`.
    std::optional<RegexMatch> Match(std::string_view text, std::size_t from = 0) const;
    /// Every match, left to right, without overlaps.
    std::vector<RegexMatch> Matches(std::string_view text) const;
    /// Puts `replacement`, as it stands, in the place of every match.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

} // namespace Engine

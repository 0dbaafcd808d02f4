#pragma once

#include <memory>
#include <unordered_map>

namespace Host {

/// Keeps the graphics card's copy of each shared `Source` for as long as the source lives.
template <class Source, class Copy>
class ResidentCache {
public:
    /// Makes the copy, from the source, the first time.
    Copy& Get(const std::shared_ptr<const Source>& source) {
        auto found = _entries.find(source.get());
        if (found == _entries.end()) {
            found = _entries.emplace(source.get(), Entry{source, Copy(*source)}).first;
        }
        return found->second.copy;
    }

    /// Call before each frame's `Get`s: a new source may have taken the address of one that is gone.
    void DropUnused() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> _entries;
};

} // namespace Host

#pragma once

#include <string>
#include <string_view>

#include "host/launch/scratch_folder.h"

namespace Testing {

/// A scratch folder whose files a test reads and writes.
class TemporaryFolder : public Host::ScratchFolder {
public:
    using ScratchFolder::Path;
    std::string Path(std::string_view file) const { return Path() + '/' + std::string(file); }

    /// Makes the folders on the way.
    void Write(std::string_view file, std::string_view content) const;
    /// Throws when there is no such file.
    std::string Read(std::string_view file) const;
    bool Has(std::string_view file) const;
};

} // namespace Testing

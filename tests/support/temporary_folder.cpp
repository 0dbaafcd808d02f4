/*
 * Reads and writes whole files by their path within the scratch folder, in binary mode, so that
 * bytes come back unchanged.
 */
#include "tests/support/temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Testing {

namespace fs = std::filesystem;

void TemporaryFolder::Write(std::string_view file, std::string_view content) const {
    const fs::path path = Path(file);
    fs::create_directories(path.parent_path());
    // Replaces any earlier content. The unnamed stream closes at the end of this statement, so a
    // reader that follows sees it all.
    std::ofstream(path, std::ios::binary) << content;
}

std::string TemporaryFolder::Read(std::string_view file) const {
    std::ifstream stream(Path(file), std::ios::binary);
    if (!stream) {
        throw std::runtime_error("Cannot read " + Path(file));
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

bool TemporaryFolder::Has(std::string_view file) const {
    return fs::exists(Path(file));
}

} // namespace Testing

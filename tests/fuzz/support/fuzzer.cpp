#include "tests/fuzz/support/fuzzer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "tests/fuzz/support/json_mutator.h"

namespace Fuzz {
namespace {

/// The input with one change to the JSON that it is, or that one of its lines is.
std::optional<std::string> MutateAsJson(std::string_view input, Engine::Random& random) {
    JsonMutator mutator(random);
    if (auto whole = mutator.MutateText(input)) {
        return whole;
    }
    std::vector<std::string> lines = Lines(input, 1);
    std::string& line = lines[mutator.IndexBelow(lines.size())];
    const auto changed = mutator.MutateText(line);
    if (!changed) {
        return std::nullopt;
    }
    line = *changed;
    return fmt::to_string(fmt::join(lines, "\n"));
}

} // namespace

void Require(bool isKept, std::string_view promise) {
    if (!isKept) {
        fmt::print(stderr, "Broken promise: {}\n", promise);
        std::abort();
    }
}

std::vector<std::string> Lines(std::string_view input, std::size_t atLeast) {
    std::vector<std::string> lines;
    while (!input.empty()) {
        const std::size_t length = lines.emplace_back(input.substr(0, input.find('\n'))).size();
        input.remove_prefix(std::min(length + 1, input.size()));
    }
    lines.resize(std::max(lines.size(), atLeast));
    return lines;
}

} // namespace Fuzz

/// The apps' folders go to memory where the machine has a file system there, unless `TMPDIR` says otherwise: an app
/// flushes each file that it saves, and waiting for a disk took half of each run.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    constexpr const char* kInMemory = "/dev/shm";
    if (std::getenv("TMPDIR") == nullptr && access(kInMemory, W_OK | X_OK) == 0) {
        setenv("TMPDIR", kInMemory, 0);
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}

/// Most changes to bytes end in the JSON parser, so most changes are made to values instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr float kValueChance = 0.75f;
    Engine::Random random(seed);
    if (random.Value() < kValueChance) {
        const auto changed = Fuzz::MutateAsJson({reinterpret_cast<const char*>(data), size}, random);
        if (changed && changed->size() <= maxSize) {
            std::ranges::copy(*changed, data);
            return changed->size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

/*
 * Loads a saved number and clamps it, so a stored -5 comes back as 0.
 */
#include "salon/economy/saved_count.h"

#include <algorithm>

#include "engine/storage/save_store.h"

namespace Game::Orchidia {
namespace {

// Two such counts add up to 2,000,000,000, which still fits a 32-bit int.
constexpr int kLargestCount = 1'000'000'000;

} // namespace

int LoadCount(std::string_view key, int fallback) {
    return std::clamp(Engine::SaveStore::Current().Load(key, fallback), 0, kLargestCount);
}

} // namespace Game::Orchidia

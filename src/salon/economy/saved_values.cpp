/*
 * Reads counts from the save store so that a missing or mistyped value gives the fallback, and
 * clamps saved value and fallback alike to 0 through kLargestCount.
 */
#include "salon/economy/saved_values.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Game::Orchidia {
namespace {

// Two counts of this size add up to 2,000,000,000, which a 32-bit int still holds.
constexpr int kLargestCount = 1'000'000'000;

} // namespace

void DiscardSaved(std::string_view key, const Engine::JsonError& error) {
    Engine::Log::Error("The saved value of {} is discarded: {}", key, error.what());
    Engine::SaveStore::Current().DeleteKey(key);
}

int LoadCount(std::string_view key, int fallback) {
    return std::clamp(LoadSaved(key, fallback), 0, kLargestCount);
}

} // namespace Game::Orchidia

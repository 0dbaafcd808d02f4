/*
 * Counts up from 0, atomically, so that threads asking at once get different numbers.
 */
#include "engine/core/type_index.h"

#include <atomic>

namespace Engine {

std::size_t Detail::NextTypeIndex() {
    static std::atomic<std::size_t> count;
    return count++;
}

} // namespace Engine

#pragma once

#include <cstddef>

namespace Engine::Detail {

std::size_t NextTypeIndex();

/// A small number of the type's own, for tables that hold one thing per type.
template <class T>
std::size_t TypeIndex() {
    static const std::size_t index = NextTypeIndex();
    return index;
}

} // namespace Engine::Detail

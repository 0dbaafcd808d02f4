/*
 * Demangles a type's name through the C++ ABI, falling back on the raw name when that fails.
 */
#include "engine/core/type_names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    // The ABI allocates the buffer with malloc, so it must go back through `free`.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

} // namespace Engine

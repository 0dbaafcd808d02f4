#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The type's name with its namespaces: "Engine::Transform".
std::string FullTypeName(const std::type_info& type);

} // namespace Engine

#pragma once

#include <string>

#include "engine/json/records.h"

/// Marks on a described field, for tools: `type.Field("id", &Item::id, DatabaseAttribute("Items"))`.
/// The field is read and written as if it had none.
namespace VeskStudio {

/// The field holds an entry of the database that `binder` names.
struct DatabaseAttribute : Engine::JsonConverter {
    explicit DatabaseAttribute(std::string database) : binder(std::move(database)) {}

    std::string binder;
};

/// The field holds an object tag.
struct TagAttribute : Engine::JsonConverter {};

} // namespace VeskStudio

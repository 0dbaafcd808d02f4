#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/prelude.h"

/// Components that mark objects for content tools. They do nothing in a running game.
namespace VeskStudio {

/// Gives its object an id that is the same in every run.
class UniqueComponent final : public Component {
public:
    using Registry = std::map<std::string, Ref<UniqueComponent>>;

    std::string uniqueId;

    /// Where a tool notes the ids it has handed out.
    static Registry& AllGuids() { return App::Current().Get<Registry>(); }
};

/// Lists the objects that a tool has generated.
class GeneratedItem final : public Component {
public:
    std::vector<Ref<Object>> items;
};

class ImageGenerator final : public Component {};
class DebuggableGizmos final : public Component {};

} // namespace VeskStudio

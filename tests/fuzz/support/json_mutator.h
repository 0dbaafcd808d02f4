#pragma once

#include "engine/core/random.h"
#include "engine/json/json.h"

namespace Fuzz {

/// Makes one change somewhere in a JSON value: drops or repeats an element, or puts an awkward value in a place.
/// A string that holds JSON is changed as JSON.
class JsonMutator {
public:
    explicit JsonMutator(Engine::Random& random) : _random(random) {}

    /// Empty when the text is no JSON.
    std::optional<std::string> MutateText(std::string_view text);
    std::size_t IndexBelow(std::size_t count);

private:
    Engine::Json Mutate(const Engine::Json& json);
    template <class Elements>
    Engine::Json MutateOneOf(Elements elements);
    Engine::Json MutateString(std::string text);

    Engine::Random& _random;
};

} // namespace Fuzz

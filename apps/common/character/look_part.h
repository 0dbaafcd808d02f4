#pragma once

#include <vector>

#include "apps/common/prelude.h"
#include "engine/scene/object.h"

namespace Game {

/// Lets one object switch a part of a character's look that is spread over several joints, such as a pair of shoes:
/// the pieces are shown exactly while that object is.
class LookPart final : public Component {
public:
    /// Hides the pieces and adds their switch, which is off, under `figure`.
    static Ref<Object> Add(Object& figure, std::string name, std::vector<Ref<Object>> pieces);

    void OnEnable() override { ShowPieces(true); }
    void OnDisable() override { ShowPieces(false); }

private:
    void ShowPieces(bool shown);

    std::vector<Ref<Object>> _pieces;
};

} // namespace Game

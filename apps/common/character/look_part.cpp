/*
 * Ties pieces on several joints to one switch object, whose enable and disable callbacks show or
 * hide them together.
 */
#include "apps/common/character/look_part.h"

namespace Game {

Ref<Object> LookPart::Add(Object& figure, std::string name, std::vector<Ref<Object>> pieces) {
    // Created inactive, so that the pieces are stored before the switch is first enabled.
    const auto part = figure.Add<LookPart>(std::move(name), {.active = false});
    part->_pieces = std::move(pieces);
    part->ShowPieces(false);
    return part->GetObject();
}

void LookPart::ShowPieces(bool shown) {
    for (const Ref<Object>& piece : _pieces) {
        // Empty references are skipped.
        if (piece) {
            piece->SetActive(shown);
        }
    }
}

} // namespace Game

/*
 * Creates the child objects under a parent: one look per finish, and bare anchors that hold a
 * place and a heading.
 */
#include "apps/salon/models/looks.h"

namespace Game::Orchidia {

Looks AddLooks(Object& parent, const std::function<void(Object& look, Finish finish)>& build) {
    Looks looks;
    for (const Finish finish : kFinishes) {
        Object& look = parent.AddChild(std::string(EnumName(finish)), {.active = finish == Finish::Plain});
        build(look, finish);
        // Indexing by enum value needs `Finish` to count up from 0 without gaps.
        looks[static_cast<std::size_t>(finish)] = look;
    }
    return looks;
}

Ref<Transform> AddAnchor(Object& parent, std::string name, Vec3 at, float yaw) {
    return parent.AddChild(std::move(name), {.at = at, .turn = {0, yaw, 0}}).GetTransform();
}

} // namespace Game::Orchidia

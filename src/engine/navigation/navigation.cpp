/*
 * Answers path and nearest-point questions from the current Crowd's mesh, without involving any
 * agent, and gives empty results while there is no mesh.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/detail/crowd.h"

namespace Engine {

float NavPath::Length() const {
    float length = 0;
    // Starting at 1 makes a path of no corners or a single one come out as 0.
    for (size_t i = 1; i < corners.size(); ++i) {
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const Detail::NavMesh* mesh = Detail::Crowd::Current().Mesh();
    if (mesh == nullptr) {
        return {};
    }
    const Detail::MeshPoint start = mesh->Nearest(from);
    const Detail::MeshPath path = mesh->FindPath(start, mesh->Nearest(to));
    // Ends at `path.end`, which for an incomplete path is not the point nearest to `to`.
    return {mesh->Corners(start.position, path.end, path.polygons), path.complete};
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 position) {
    const Detail::NavMesh* mesh = Detail::Crowd::Current().Mesh();
    return mesh != nullptr ? std::optional(mesh->Nearest(position).position) : std::nullopt;
}

} // namespace Engine

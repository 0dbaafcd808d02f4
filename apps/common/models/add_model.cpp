/*
 * Turns finished models into meshes and shows meshes through new child objects.
 */
#include "apps/common/models/add_model.h"

namespace Game {

MeshPtr ToMesh(const Model& model) {
    MeshData data{.indices = model.Indices()};
    data.vertices.reserve(model.Vertices().size());
    // Vertices keep their order, because the indices copied above refer to them by position.
    for (const Model::Vertex& vertex : model.Vertices()) {
        data.vertices.push_back({vertex.position, vertex.normal, vertex.color});
    }
    return Mesh::Create(std::move(data));
}

Ref<MeshRenderer> AddModel(Object& parent, std::string name, MeshPtr mesh, const Placement& placement) {
    const auto renderer = parent.Add<MeshRenderer>(std::move(name), placement);
    renderer->mesh = std::move(mesh);
    return renderer;
}

} // namespace Game

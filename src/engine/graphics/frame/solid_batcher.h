#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/frame/frustum.h"
#include "engine/graphics/frame/mesh_item.h"

namespace Engine {

class MergedCopies;

/// Culls a frame's solid meshes and shadow casters and turns them into few draws: a large or much-repeated mesh is
/// drawn instanced, and all the others of one shading are merged into one run of world-space triangles.
class SolidBatcher {
public:
    /// The list's camera and shadow projections must be set, and `copies` begun on its merged triangles.
    SolidBatcher(DrawList& list, MergedCopies& copies);

    void Add(MeshItem item, const Bounds& worldBounds);
    /// For a mesh whose picture is drawn elsewhere.
    void AddShadowOnly(MeshItem item, const Bounds& worldBounds);
    /// For a mesh whose shadow is drawn elsewhere.
    void AddPictureOnly(MeshItem item, const Bounds& worldBounds);
    /// Writes the draws into the list.
    void Finish();

private:
    /// In this order, the members of a batch that either pass draws lie side by side.
    enum class Passes { Picture, Both, Shadow };

    struct Entry {
        MeshPart part;
        Passes passes = Passes::Both;
        /// Of its farthest corner: floors, which nearly everything hides, come last by this measure.
        float depth = 0.0f;
    };

    struct Batch {
        Shading shading;
        /// None for merged triangles.
        MeshPtr mesh;
        std::vector<const Entry*> members;
        float depth = 0.0f;
    };

    struct Group {
        Shading shading;
        std::vector<Entry> entries;
    };

    void Add(MeshItem item, const Bounds& worldBounds, bool inPicture);
    bool MayShadeTheView(const Bounds& worldBounds) const;
    static void Split(const Group& group, std::vector<Batch>& batches);
    void Write(Batch& batch);

    DrawList& _list;
    MergedCopies& _copies;
    Frustum _view;
    std::optional<Frustum> _sunView;
    std::vector<Group> _groups;
};

} // namespace Engine

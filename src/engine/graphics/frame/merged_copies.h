#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace Engine {

/// Puts small meshes into a frame's merged triangles, and keeps what each part came to in the world for the next
/// frame: a part that has not moved or changed its colour since is copied from there rather than transformed again.
class MergedCopies {
public:
    /// Takes over the triangles that the frame before merged into `merged`, and leaves it empty for this frame.
    void Begin(MeshData& merged);
    /// Adds the part in world space to `merged`, exactly as `MeshData::Append` does.
    void Append(MeshData& merged, const MeshPart& part);

private:
    /// A part's transform and tint, bit for bit: values that compare equal may still round apart, as 0 and -0 do.
    using Bits = std::array<std::uint32_t, 20>;

    struct Copy {
        /// Held on to, so that no other mesh can take its place in memory.
        MeshPtr mesh;
        Bits bits;
        /// A hash of the mesh and the bits.
        std::uint64_t key = 0;
        DrawRange vertices;
        DrawRange indices;
    };

    static constexpr std::uint32_t kNoCopy = ~std::uint32_t{0};

    /// The copy made in the frame before of the same mesh, transform and tint.
    const Copy* Find(const Copy& wanted) const;
    std::size_t SlotOf(std::uint64_t key) const;

    MeshData _before;
    std::vector<Copy> _copiesBefore;
    /// Where each of `_copiesBefore` stands there, by key; `kNoCopy` in the free slots.
    std::vector<std::uint32_t> _slots{kNoCopy};
    int _shift = 64;
    std::vector<Copy> _copies;
};

} // namespace Engine

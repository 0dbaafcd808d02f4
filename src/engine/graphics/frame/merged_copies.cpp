/*
 * Spares the work of transforming small meshes again when their mesh, transform and tint are bit
 * for bit those of the frame before. Begin takes over the previous triangles and indexes their
 * copies in a hash table; Append then reuses a match or transforms the mesh anew, and records
 * where the result lies. Begin must run before a frame's first Append, and must receive the
 * triangles as the last frame left them, because the recorded ranges point into them.
 */
#include "engine/graphics/frame/merged_copies.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/graphics/frame/mesh_item.h"

namespace Engine {
namespace {

std::array<std::uint32_t, 20> BitsOf(const MeshPart& part) {
    std::array<std::uint32_t, 20> bits;
    auto into = bits.begin();
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            *into++ = std::bit_cast<std::uint32_t>(part.transform[column][row]);
        }
    }
    for (const float channel : {part.tint.r, part.tint.g, part.tint.b, part.tint.a}) {
        *into++ = std::bit_cast<std::uint32_t>(channel);
    }
    return bits;
}

std::uint64_t KeyOf(const MeshPtr& mesh, std::span<const std::uint32_t> bits) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    // Different parts may still share a key, so Find compares the mesh and all the bits too.
    std::uint64_t key = std::bit_cast<std::uintptr_t>(mesh.get());
    for (const std::uint32_t word : bits) {
        key = (key ^ word) * kPrime;
    }
    return key;
}

} // namespace

void MergedCopies::Begin(MeshData& merged) {
    std::swap(_before, merged);
    merged.vertices.clear();
    merged.indices.clear();
    std::swap(_copiesBefore, _copies);
    _copies.clear();
    // Open addressing, at most half full, by the key's top bits: those depend on all of a part's bits.
    const std::size_t slots = std::bit_ceil(2 * _copiesBefore.size() + 1);
    _slots.assign(slots, kNoCopy);
    // Five copies give bit_ceil(11) = 16 slots and a shift of 60, so the key's top four bits
    // choose the slot. No copies give one slot and a shift of 64.
    _shift = 64 - std::countr_zero(slots);
    for (std::uint32_t i = 0; i < _copiesBefore.size(); ++i) {
        std::size_t at = SlotOf(_copiesBefore[i].key);
        while (_slots[at] != kNoCopy) {
            // The mask wraps round because the slot count is a power of two. A free slot always
            // remains, which ends this search and the one in Find.
            at = (at + 1) & (slots - 1);
        }
        _slots[at] = i;
    }
}

void MergedCopies::Append(MeshData& merged, const MeshPart& part) {
    Copy copy{.mesh = part.mesh,
              .bits = BitsOf(part),
              .vertices = {static_cast<std::uint32_t>(merged.vertices.size()), 0},
              .indices = {static_cast<std::uint32_t>(merged.indices.size()), 0}};
    copy.key = KeyOf(copy.mesh, copy.bits);
    if (const Copy* before = Find(copy)) {
        const auto vertices = std::span(_before.vertices).subspan(before->vertices.first, before->vertices.count);
        merged.vertices.resize(copy.vertices.first + vertices.size());
        // A vertex is plain floats and bytes, but glm's vectors set themselves to zero when made, and so count as not
        // trivially copyable: copied one by one, they take twice the time.
        // NOLINTNEXTLINE(bugprone-undefined-memory-manipulation)
        std::memcpy(&merged.vertices[copy.vertices.first], vertices.data(), vertices.size_bytes());
        // May wrap below zero, and still comes out right in 32 bits: vertices that move from 300
        // to 100 give 2^32 - 200, and index 310 becomes 110.
        const std::uint32_t shift = copy.vertices.first - before->vertices.first;
        const auto indices = std::span(_before.indices).subspan(before->indices.first, before->indices.count);
        merged.indices.resize(copy.indices.first + indices.size());
        std::ranges::transform(indices, merged.indices.begin() + copy.indices.first,
                               [shift](std::uint32_t index) { return index + shift; });
    } else {
        merged.Append(part.mesh->Data(), part.transform, part.tint);
    }
    // The counts are known only now, after either branch has added its triangles.
    copy.vertices = RangeFrom(copy.vertices.first, merged.vertices);
    copy.indices = RangeFrom(copy.indices.first, merged.indices);
    _copies.push_back(std::move(copy));
}

const MergedCopies::Copy* MergedCopies::Find(const Copy& wanted) const {
    for (std::size_t at = SlotOf(wanted.key); _slots[at] != kNoCopy; at = (at + 1) & (_slots.size() - 1)) {
        if (const Copy& copy = _copiesBefore[_slots[at]];
            copy.key == wanted.key && copy.mesh == wanted.mesh && copy.bits == wanted.bits) {
            return &copy;
        }
    }
    return nullptr;
}

std::size_t MergedCopies::SlotOf(std::uint64_t key) const {
    // Shifting by 64 is undefined, and there is a single slot then.
    return _shift < 64 ? static_cast<std::size_t>(key >> _shift) : 0;
}

} // namespace Engine

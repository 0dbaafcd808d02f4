#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "apps/common/prelude.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Game {

/// Vertex-coloured triangles, as a value. Shapes (`shapes.h`) are models, a braced list of models is a model, and
/// every operation returns a changed copy, so a recipe reads as a description:
///
///     Model Stool() {
///         return {Puck(kPink, 0.25f, 0.1f).At(0, 0.4f, 0), Cylinder(kWood, 0.03f, 0.4f).At(0, 0, 0.17f).Ring(3)};
///     }
class Model {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
    };

    Model() = default;
    Model(std::initializer_list<Model> parts);
    Model& operator+=(const Model& part);

    [[nodiscard]] Model At(Vec3 offset) const;
    [[nodiscard]] Model At(float x, float y, float z) const { return At({x, y, z}); }
    /// Turned about the origin by Euler degrees.
    [[nodiscard]] Model Turn(float x, float y, float z) const;
    /// A negative factor flips the model without turning it inside out. No factor may be zero.
    [[nodiscard]] Model Scale(float x, float y, float z) const;
    [[nodiscard]] Model Scale(float factor) const { return Scale(factor, factor, factor); }
    /// Tipped onto its back: what faced the viewer (-z) faces up, and what pointed up points along +z.
    [[nodiscard]] Model Laid() const { return Turn(90, 0, 0); }

    /// The model together with its mirror image across x = 0.
    [[nodiscard]] Model Pair() const;
    /// `count` copies spread evenly around the y axis.
    [[nodiscard]] Model Ring(int count) const;
    /// `count` copies `step` apart, centred on where the model is.
    [[nodiscard]] Model Row(int count, Vec3 step) const;

    /// Blends into `bottom` towards the model's lowest point.
    [[nodiscard]] Model Fade(Color bottom) const;
    /// Every triangle lit as a flat facet, like a cut gem.
    [[nodiscard]] Model Faceted() const;

    /// For writing new shapes: returns the vertex's index.
    std::uint32_t AddVertex(const Vertex& vertex);
    /// Wound to face the way its normals point, whatever the order given; dropped when it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Game

/*
 * Draws a model in software into a square bitmap. The model is turned to the viewer's angle and
 * scaled to fit, and its triangles are filled into an oversized canvas with a depth test; then the
 * silhouette line is inked and blocks of samples are averaged into pixels. The order matters,
 * since the line reads the finished depths and the averaging softens its edges too.
 */
#include "apps/common/models/portrait.h"

#include <algorithm>
#include <cmath>

#include "apps/common/models/palette.h"
#include "engine/core/geometry.h"

namespace Game {
namespace {

/// Samples along each side of a pixel.
constexpr int kSamples = 2;
constexpr int kOutlineDirections = 12;
// Up, to the left and on the viewer's side. Nearly unit length, so its dot product with a normal
// is close to the cosine.
constexpr Vec3 kTowardsLight{-0.3f, 0.45f, -0.84f};
/// Above 1, so that all that roughly faces the light shows its full colour.
constexpr float kExposure = 1.45f;
constexpr Color kShade{0.78f, 0.7f, 0.82f, 1};

/// A corner in the canvas: x to the right and y down in samples, z away from the viewer.
struct Corner {
    Vec3 position;
    Color color;
};

/// Twice the signed area of the triangle, ignoring z.
float Area(Vec3 a, Vec3 b, Vec3 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// A square of samples with a depth buffer.
class Canvas {
public:
    explicit Canvas(int side) : _side(side), _samples(side, side), _depths(_samples.pixels.size(), HUGE_VALF) {}

    void Fill(const Corner& a, const Corner& b, const Corner& c) {
        const float area = Area(a.position, b.position, c.position);
        // Skips triangles wound the other way on the canvas and those seen edge-on, which would
        // divide by zero below.
        if (area <= 0) {
            return;
        }
        const Vec3 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), 0.0f);
        const Vec3 high = glm::min(glm::max(a.position, glm::max(b.position, c.position)), _side - 1.0f);
        for (int y = static_cast<int>(low.y); y <= high.y; ++y) {
            for (int x = static_cast<int>(low.x); x <= high.x; ++x) {
                const Vec3 at{x + 0.5f, y + 0.5f, 0};
                // The three shares add up to 1, and none is negative inside the triangle or on its
                // edge: midway between a and b they are 0.5, 0.5 and 0.
                const Vec3 share = Vec3{Area(at, b.position, c.position), Area(at, c.position, a.position),
                                        Area(at, a.position, b.position)} /
                                   area;
                const float depth = glm::dot(share, {a.position.z, b.position.z, c.position.z});
                if (std::min({share.x, share.y, share.z}) >= 0 && depth < _depths[y * _side + x]) {
                    _depths[y * _side + x] = depth;
                    _samples.At(x, y) = a.color * share.x + b.color * share.y + c.color * share.z;
                }
            }
        }
    }

    /// Inks the empty samples that lie within `width` of the model.
    void Outline(float width) {
        for (int i = 0; i < kOutlineDirections; ++i) {
            const float angle = 2 * kPi * i / kOutlineDirections;
            const int dx = RoundToInt(width * std::cos(angle));
            const int dy = RoundToInt(width * std::sin(angle));
            for (int y = std::max(0, -dy); y < std::min(_side, _side - dy); ++y) {
                for (int x = std::max(0, -dx); x < std::min(_side, _side - dx); ++x) {
                    // Coverage is read from the depths, which inking leaves alone, so the line
                    // does not grow from one direction to the next.
                    if (!IsCovered(x, y) && IsCovered(x + dx, y + dy)) {
                        _samples.At(x, y) = Palette::kInk;
                    }
                }
            }
        }
    }

    Bitmap Resolve() const {
        Bitmap picture(_side / kSamples, _side / kSamples);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                Color sum = kClear;
                for (int i = 0; i < kSamples * kSamples; ++i) {
                    sum = sum + _samples.At(x * kSamples + i % kSamples, y * kSamples + i / kSamples).ToColor();
                }
                if (sum.a > 0) {
                    // Dividing by the summed alpha keeps edge pixels from darkening: three opaque
                    // samples and one of zeros give the mean colour of the three at alpha 0.75.
                    picture.At(x, y) = (sum * (1 / sum.a)).WithAlpha(sum.a / (kSamples * kSamples));
                }
            }
        }
        return picture;
    }

private:
    bool IsCovered(int x, int y) const { return _depths[y * _side + x] < HUGE_VALF; }

    int _side;
    // Must stay declared before `_depths`, whose size is taken from it.
    Bitmap _samples;
    std::vector<float> _depths;
};

Bitmap Paint(const Model& model, const PortraitStyle& style) {
    const Model posed = model.Turn(0, style.yaw, 0).Turn(-style.pitch, 0, 0);
    Bounds bounds;
    for (const Model::Vertex& vertex : posed.Vertices()) {
        bounds.Include(vertex.position);
    }
    const int side = style.size * kSamples;
    const float margin = (style.outline + 2) * kSamples;
    // At size 256 without a line, the side is 512 samples and the margin 4, so the longer extent
    // fills 504. The floor of 1e-3 keeps a model with no extent from dividing by zero.
    const float scale = (side - 2 * margin) / std::max({bounds.Size().x, bounds.Size().y, 1e-3f});
    const auto corner = [&](std::size_t i) {
        const Model::Vertex& vertex = posed.Vertices()[posed.Indices()[i]];
        // y is flipped because the canvas counts downwards; z is not scaled, as depths are only
        // compared.
        const Vec3 fromCentre = (vertex.position - bounds.Center()) * Vec3{scale, -scale, 1};
        const Color light = Lerp(kShade, kWhite, glm::dot(vertex.normal, kTowardsLight) * kExposure);
        return Corner{fromCentre + Vec3{side / 2.0f, side / 2.0f, 0}, vertex.color * light};
    };

    Canvas canvas(side);
    for (std::size_t i = 0; i < posed.Indices().size(); i += 3) {
        canvas.Fill(corner(i), corner(i + 1), corner(i + 2));
    }
    if (style.outline > 0) {
        canvas.Outline(style.outline * kSamples);
    }
    return canvas.Resolve();
}

} // namespace

// The texture's function holds the recipe and a copy of the style, so the caller's arguments may
// be gone by the time it paints.
Sprite Portrait(std::function<Model()> recipe, const PortraitStyle& style) {
    return {.texture =
                std::make_shared<Texture>([recipe = std::move(recipe), style] { return Paint(recipe(), style); })};
}

} // namespace Game

/*
 * Makes a small distance field from a large drawing of a shape. Two grids at the drawing's
 * resolution are seeded from its alpha, one with the ink and one with the paper, and `Spread`
 * fills each with squared distances to its seeds. The difference of their roots is the signed
 * distance to the edge, positive inside, which is sampled at the texels' centres and stored as
 * alpha with the edge at 0.5.
 */
#include "engine/graphics/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace Engine {
namespace {

// Marks a cell that is no seed; `SpreadLine` passes over such cells when it collects parabolas.
constexpr float kFar = 1e9f;

/// Squared distances to the nearest seed, by the lower envelope of parabolas along each column and then each row.
class DistanceGrid {
public:
    DistanceGrid(int width, int height, float fill)
        : _width(width), _height(height), _cells(static_cast<std::size_t>(width) * height, fill) {}

    float& At(int column, int row) { return _cells[static_cast<std::size_t>(row) * _width + column]; }

    void Spread() {
        // After this pass a cell holds the squared distance within its column. The rows then add
        // the squared horizontal distance and take the least sum, which is the full squared
        // distance.
        for (int column = 0; column < _width; ++column) {
            SpreadLine(&At(column, 0), _width, _height);
        }
        for (int row = 0; row < _height; ++row) {
            SpreadLine(&At(0, row), 1, _width);
        }
    }

private:
    struct Parabola {
        float centre;
        float base;
        /// Where it becomes the lowest.
        float from;
    };

    void SpreadLine(float* cells, std::ptrdiff_t stride, int count) {
        _envelope.clear();
        for (int i = 0; i < count; ++i) {
            if (cells[i * stride] < kFar) {
                AddToEnvelope({static_cast<float>(i), cells[i * stride], -kFar});
            }
        }
        // The cells can be overwritten in place, because the envelope already holds copies of all
        // the seeds. A line without seeds stays as it was.
        std::size_t lowest = 0;
        for (int i = 0; i < count && !_envelope.empty(); ++i) {
            const auto x = static_cast<float>(i);
            while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].from < x) {
                ++lowest;
            }
            const Parabola& parabola = _envelope[lowest];
            cells[i * stride] = parabola.base + (x - parabola.centre) * (x - parabola.centre);
        }
    }

    void AddToEnvelope(Parabola next) {
        while (!_envelope.empty()) {
            const Parabola& last = _envelope.back();
            // Where the two parabolas cross. Centres 0 and 4 with bases 0 and 8 give (8 / 4 + 4) /
            // 2 = 3, where both are 9. Centres come in rising order, so the divisor is positive.
            // If the crossing is not beyond the start of `last`, that one is nowhere the lowest
            // and goes.
            next.from = ((next.base - last.base) / (next.centre - last.centre) + next.centre + last.centre) / 2;
            if (next.from > last.from) {
                break;
            }
            _envelope.pop_back();
        }
        _envelope.push_back(next);
    }

    int _width;
    int _height;
    std::vector<float> _cells;
    std::vector<Parabola> _envelope;
};

} // namespace

Bitmap MakeDistanceField(const Bitmap& shape, int scale, int margin, float thickening) {
    // Rounded up, so that a last partial texel is kept: a width of 10 at scale 4 with margin 2
    // gives 3 + 4 = 7.
    Bitmap field((shape.width + scale - 1) / scale + 2 * margin, (shape.height + scale - 1) / scale + 2 * margin);
    DistanceGrid toInk(field.width * scale, field.height * scale, kFar);
    DistanceGrid toPaper(field.width * scale, field.height * scale, 0.0f);
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.width; ++column) {
            const int alpha = shape.At(column, row).a;
            if (alpha == 0) {
                continue;
            }
            // A partly covered pixel tells how far the edge is from its middle.
            const float inside = static_cast<float>(alpha) / 255.0f - 0.5f;
            // An alpha of 204 is 0.3 inside, so paper is 0.09 away squared and ink 0. A full pixel
            // is no paper seed at all.
            const float squared = alpha == 255 ? kFar : inside * inside;
            toInk.At(column + margin * scale, row + margin * scale) = inside < 0 ? squared : 0.0f;
            toPaper.At(column + margin * scale, row + margin * scale) = inside < 0 ? 0.0f : squared;
        }
    }
    toInk.Spread();
    toPaper.Spread();

    for (int row = 0; row < field.height; ++row) {
        for (int column = 0; column < field.width; ++column) {
            float sum = 0.0f;
            for (int corner = 0; corner < 4; ++corner) {
                // The four pixels around the texel's centre: at scale 4, the first texel takes
                // pixels 1 and 2 of 0 to 3.
                const int x = column * scale + scale / 2 - corner % 2;
                const int y = row * scale + scale / 2 - corner / 2;
                sum += std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y));
            }
            // Dividing by 4 averages the samples, and by `scale` turns pixels into texels.
            const float texelsInside = sum / static_cast<float>(4 * scale) + thickening;
            const float value = std::clamp(0.5f + texelsInside / kDistanceFieldRange, 0.0f, 1.0f);
            field.At(column, row) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(value * 255.0f))};
        }
    }
    return field;
}

} // namespace Engine

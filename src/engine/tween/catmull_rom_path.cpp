/*
 * Draws a smooth curve through points and measures it as the sum of short straight steps between
 * samples. A lookup in those running distances turns a share of the length back into a knot, which
 * evens out the pace.
 */
#include "engine/tween/catmull_rom_path.h"

#include <algorithm>
#include <utility>

#include "engine/tween/hermite.h"

namespace Engine {
namespace {

constexpr int kSamplesPerSegment = 10;

} // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points) : _points(std::move(points)), _distances{0} {
    _points.erase(std::unique(_points.begin(), _points.end()), _points.end());

    const int samples = static_cast<int>(_points.size() - 1) * kSamplesPerSegment;
    Vec3 previous = _points.at(0);
    for (int sample = 1; sample <= samples; ++sample) {
        const Vec3 point = PointAtKnot(static_cast<float>(sample) / kSamplesPerSegment);
        _distances.push_back(_distances.back() + Distance(previous, point));
        previous = point;
    }
}

Vec3 CatmullRomPath::PointAt(float share) const {
    const float distance = std::max(0.f, share) * _distances.back();
    // The first sample strictly beyond the distance, so the division below is not by zero. There
    // is none at the full length, nor for a single point, whose length is 0.
    const auto after = std::ranges::upper_bound(_distances, distance);
    if (after == _distances.end()) {
        return _points.back();
    }
    const auto before = after - 1;
    // With distances 0, 2 and 5, a distance of 3 gives sample 1 + 1 / 3.
    const float sample = static_cast<float>(before - _distances.begin()) + (distance - *before) / (*after - *before);
    return PointAtKnot(sample / kSamplesPerSegment);
}

Vec3 CatmullRomPath::PointAtKnot(float knot) const {
    const int last = static_cast<int>(_points.size()) - 1;
    // The last knot has no segment of its own: with three points, knot 2 is segment 1 at t = 1.
    const int segment = std::min(static_cast<int>(knot), last - 1);
    const float t = knot - static_cast<float>(segment);

    const Vec3 from = _points[segment];
    const Vec3 to = _points[segment + 1];
    const Vec3 chord = to - from;
    // Neighbouring segments compute the same slope at their shared point, so the curve has no
    // corner there.
    const Vec3 leaving = segment == 0 ? chord : (to - _points[segment - 1]) / 2.f;
    const Vec3 arriving = segment + 1 == last ? chord : (_points[segment + 2] - from) / 2.f;
    return from + HermiteOffset(chord, leaving, arriving, t);
}

} // namespace Engine

/*
 * Measures the curve once, at construction, into a table of running distances, then answers
 * queries by turning a distance into a parameter through that table and evaluating the curve
 * there. Evaluate does not use the table, so the constructor can call it while filling it.
 * Evaluate needs at least two points, which is why the public queries return early for a path
 * without length.
 */
#include "engine/spline/spline_path.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr size_t kSamplesPerSpan = 32;
/// The direction is read over this share of a span.
constexpr float kDirectionWindow = 0.01f;

} // namespace

SplinePath::SplinePath(std::vector<Vec3> points, bool smooth) : _points(std::move(points)), _smooth(smooth) {
    if (_points.empty()) {
        return;
    }
    Vec3 previous = _points.front();
    _distances.push_back(0);
    // Three points give samples 1 to 64 and, with the leading zero, 65 entries, so point i lies at
    // entry i * 32.
    for (size_t sample = 1; sample <= (_points.size() - 1) * kSamplesPerSpan; ++sample) {
        const Vec3 position = Evaluate(static_cast<float>(sample) / kSamplesPerSpan);
        _distances.push_back(_distances.back() + glm::distance(previous, position));
        previous = position;
    }
}

float SplinePath::DistanceOf(size_t index) const {
    return _distances.at(index * kSamplesPerSpan);
}

Vec3 SplinePath::PositionAt(float distance) const {
    if (Length() <= 0) {
        return _points.empty() ? kZero : _points.front();
    }
    return Evaluate(ParameterAt(distance));
}

Vec3 SplinePath::DirectionAt(float distance) const {
    if (Length() <= 0) {
        return kZero;
    }
    const float parameter = ParameterAt(distance);
    const Vec3 chord = Evaluate(parameter + kDirectionWindow) - Evaluate(parameter - kDirectionWindow);
    return chord == kZero ? chord : glm::normalize(chord);
}

float SplinePath::ParameterAt(float distance) const {
    // The first entry strictly beyond the distance is sought, so the division below is never by
    // zero, even where repeated points leave equal entries.
    const auto after = std::upper_bound(_distances.begin(), _distances.end(), std::max(distance, 0.0f));
    if (after == _distances.end()) {
        return static_cast<float>(_points.size() - 1);
    }
    const auto before = after - 1;
    const float fraction = (std::max(distance, 0.0f) - *before) / (*after - *before);
    return (static_cast<float>(before - _distances.begin()) + fraction) / kSamplesPerSpan;
}

Vec3 SplinePath::Evaluate(float parameter) const {
    const size_t last = _points.size() - 1;
    parameter = std::clamp(parameter, 0.0f, static_cast<float>(last));
    // The path's end belongs to the last span: with three points, parameter 2 gives span 1 and t =
    // 1.
    const size_t span = std::min(static_cast<size_t>(parameter), last - 1);
    const float t = parameter - static_cast<float>(span);
    const Vec3 from = _points[span];
    const Vec3 to = _points[span + 1];
    const float chord = glm::distance(from, to);
    if (!_smooth || chord <= 0) {
        return glm::mix(from, to, t);
    }
    // Weighting the tangents by the chords keeps a short span beside a long one from looping.
    const auto tangentAt = [&](size_t index) {
        // An end point stands in for its missing neighbour, so its tangent is simply the end
        // span's chord.
        const Vec3 before = _points[index == 0 ? 0 : index - 1];
        const Vec3 after = _points[std::min(index + 1, last)];
        return (after - before) * chord /
               (glm::distance(before, _points[index]) + glm::distance(_points[index], after));
    };
    const float rest = 1 - t;
    return glm::mix(from, to, t * t * (3 - 2 * t)) + (tangentAt(span) * rest - tangentAt(span + 1) * t) * t * rest;
}

} // namespace Engine

/*
 * Builds closed figures as lists of points, by walking along arcs or by spacing points round a
 * circle at repeating distances. With positive sizes each list runs clockwise, and its last point
 * is not a repeat of the first, so whoever reads the list has to join the two.
 */
#include "apps/common/models/outlines.h"

#include <cmath>

namespace Game {
namespace {

/// The point at `degrees` clockwise from the top of the unit circle.
Vec2 OnDial(float degrees) {
    return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
}

// Adds both ends, so `steps` must be at least 1: three steps from 0 to 90 degrees give points at
// 0, 30, 60 and 90.
void AddArc(Outline& outline, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        outline.push_back(centre + radius * OnDial(std::lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps)));
    }
}

/// Evenly spread points whose distances from the centre repeat `radii`.
Outline Rosette(const std::vector<float>& radii, int repeats) {
    const int count = static_cast<int>(radii.size()) * repeats;
    Outline outline;
    for (int i = 0; i < count; ++i) {
        outline.push_back(radii[i % radii.size()] * OnDial(360.0f * i / count));
    }
    return outline;
}

} // namespace

Outline OvalOutline(float radiusX, float radiusY, int sides) {
    Outline outline = Rosette({1}, sides);
    for (Vec2& point : outline) {
        point *= Vec2{radiusX, radiusY};
    }
    return outline;
}

Outline RoundedOutline(float width, float height, float cornerRadius, int cornerSteps) {
    const float x = width / 2 - cornerRadius;
    const float y = height / 2 - cornerRadius;
    Outline outline;
    float start = 0;
    // Clockwise from the upper right, so that each quarter arc starts at the angle where the last
    // one ended and the straight sides need no points of their own.
    for (const Vec2 centre : {Vec2{x, y}, Vec2{x, -y}, Vec2{-x, -y}, Vec2{-x, y}}) {
        AddArc(outline, centre, cornerRadius, start, start + 90, cornerSteps);
        start += 90;
    }
    return outline;
}

Outline ArchOutline(float width, float height, int steps) {
    Outline outline{{width / 2, -height / 2}, {-width / 2, -height / 2}};
    AddArc(outline, {0, (height - width) / 2}, width / 2, -90, 90, steps);
    return outline;
}

Outline StarOutline(float outerRadius, float innerRadius, int points) {
    return Rosette({outerRadius, innerRadius}, points);
}

Outline FlowerOutline(float radius, int petals) {
    // A radius of 0.12 with 5 petals makes the notch 0.0264 deep, and the radii repeat 0.12,
    // 0.1134, 0.0936, 0.1134.
    const float notch = radius * 1.1f / petals;
    const float shoulder = radius - notch * 0.25f;
    return Rosette({radius, shoulder, radius - notch, shoulder}, petals);
}

Outline HeartOutline(float width) {
    const float lobe = width * 0.27f;
    const Vec2 centre{width / 2 - lobe, width * 0.17f};
    Outline outline{{0, -width * 0.46f}};
    AddArc(outline, {-centre.x, centre.y}, lobe, -130, 20, 4);
    outline.push_back({0, width * 0.29f});
    AddArc(outline, centre, lobe, -20, 130, 4);
    return outline;
}

} // namespace Game

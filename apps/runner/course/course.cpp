/*
 * Checks the courses read from JSON and answers questions about their geometry. The rows and holes
 * check their own fields, while Course::Validate() checks what depends on the whole track, such as
 * places, totals and a free lane. Path() turns the track into a spline, and OnPath() turns a
 * distance along it into a placement.
 */
#include "apps/runner/course/course.h"

#include <algorithm>

#include "engine/storage/assets.h"

namespace Game {
namespace {

/// The road is laid as tiles along the whole track when the level is built.
constexpr float kLongestTrack = 2000;
/// Each gem is an object of its own, however the rows share them out: as many as line every lane of the longest road
/// a row's spacing apart, which a few long rows would otherwise pass hundreds of thousands over.
constexpr auto kMostGems = static_cast<std::int64_t>(kLanes.size() * kLongestTrack / Course::GemRow::kSpacing);

void RequireLane(const JsonReader& json, int lane) {
    json.Require(std::ranges::count(kLanes, lane) > 0, "lane", "-1, 0 or 1");
}

// Leaves no remainder for 6, but 1 for 5.
bool IsWholeTiles(float metres) {
    return std::fmod(metres, kTileSize) == 0;
}

} // namespace

void Course::GemRow::Validate(const JsonReader& json) const {
    RequireLane(json, lane);
    json.Require(count > 0, "count", "at least 1");
}

void Course::GateRow::Validate(const JsonReader& json) const {
    json.Require(!doors.empty() && doors.size() <= kLanes.size(), "doors", "one to three doors");
    json.Require(std::ranges::all_of(doors, [](const DoorItem& door) { return door.factor >= 1; }), "doors",
                 "factors of at least 1");
}

void Course::ObstacleSpot::Validate(const JsonReader& json) const {
    RequireLane(json, lane);
    json.Require(speed > 0, "speed", "a number above 0");
}

void Course::Hole::Validate(const JsonReader& json) const {
    RequireLane(json, lane);
    json.Require(IsWholeTiles(at), "at", "the edge of a tile, a multiple of 2");
    json.Require(length > 0 && IsWholeTiles(length), "length", "whole tiles, a multiple of 2");
}

void Course::Validate(const JsonReader& json) const {
    // The score platform's camera looks along z.
    json.Require(track.size() >= 2 && track.back().x == track.rbegin()[1].x && track.back().y > track.rbegin()[1].y,
                 "track", "two points or more, the last straight ahead of the one before");

    // Measured along the curve, not between the points, since every place is a distance along it.
    const float length = Path().Length();
    json.Require(length <= kLongestTrack, "track", fmt::format("a road of at most {:.0f} m", kLongestTrack));
    // The last argument picks the number to check from each thing, which may be a field, a method
    // or the thing itself. Both bounds are exclusive, so nothing may stand right at the start or
    // the finish.
    const auto requireOnTrack = [&](std::string_view key, const auto& things, auto place) {
        const auto isOnTrack = [length](float at) { return at > kStart && at < length; };
        json.Require(std::ranges::all_of(things, isOnTrack, place), key,
                     fmt::format("places between {} and {:.0f}", kStart, length));
    };
    requireOnTrack("gems", gems, &GemRow::at);
    // A row reaches forward from its place: five gems from 10 end at 10 + 1.8 * 4 = 17.2, which
    // must still be on the track.
    requireOnTrack("gems", gems, &GemRow::End);
    // Summed in 64 bits, as the counts of several rows could overflow an int before the limit is
    // checked.
    std::int64_t gemCount = 0;
    for (const GemRow& row : gems) {
        gemCount += row.count;
    }
    json.Require(gemCount <= kMostGems, "gems", fmt::format("at most {} gems in all its rows", kMostGems));
    requireOnTrack("gates", gates, &GateRow::at);
    requireOnTrack("obstacles", obstacles, &ObstacleSpot::at);
    requireOnTrack("holes", holes, &Hole::at);
    requireOnTrack("swingDoors", swingDoors, std::identity());
    requireOnTrack("arches", arches, std::identity());

    for (const Hole& hole : holes) {
        // Looking only where holes start is enough, because a stretch with every lane missing must
        // begin where the last of them opens. Holes from 20 to 24 in two lanes and one at 22 in
        // the third are caught at 22.
        json.Require(!std::ranges::all_of(kLanes, [&](int lane) { return HasHole(hole.at, lane); }), "holes",
                     fmt::format("a lane to run in at {}", hole.at));
    }
}

const Course& Course::Named(const std::string& name) {
    return Assets::Current().Load<Course>(name);
}

SplinePath Course::Path() const {
    std::vector<Vec3> points;
    points.reserve(track.size());
    for (const Vec2 point : track) {
        // The track's y is the world's z, and the road lies flat at height 0.
        points.emplace_back(point.x, 0, point.y);
    }
    return {std::move(points), true};
}

bool Course::HasHole(float at, int lane) const {
    // The end is exclusive: a hole at 20 of length 2 covers 20 but not 22, where the next tile
    // begins.
    return std::ranges::any_of(
        holes, [&](const Hole& hole) { return hole.lane == lane && at >= hole.at && at < hole.at + hole.length; });
}

Placement OnPath(const SplinePath& path, float at, float across) {
    const Quat heading = LookRotation(path.DirectionAt(at));
    // Zero on the path itself. On a path of 100 m, 103 gives 3 and -2 gives -2, which is added
    // along the heading at that end.
    const float beyond = at - Clamp(at, 0.0f, path.Length());
    return {.at = path.PositionAt(at) + heading * Vec3{across, 0, beyond}, .turn = ToEuler(heading)};
}

} // namespace Game

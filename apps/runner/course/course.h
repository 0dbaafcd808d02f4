#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/json/json_reader.h"
#include "engine/spline/spline_path.h"
#include "game_shell/doors/door_item.h"
#include "game_shell/obstacles/obstacle.h"

namespace Game {

/// The road is three lanes of square tiles, numbered from the left.
inline constexpr std::array kLanes{-1, 0, 1};
inline constexpr float kTileSize = 2;
inline constexpr float kRoadWidth = kLanes.size() * kTileSize;
inline constexpr float kSeaLevel = -1.8f;

constexpr float LaneCenter(int lane) {
    return static_cast<float>(lane) * kTileSize;
}

/// One level, as its asset describes it. Every `at` is in metres along the track.
struct Course {
    /// Where the runner stands at first.
    static constexpr float kStart = 5;

    enum class Trees { Palms, Woods };

    struct Look {
        Color sky;
        Color sea;
        std::array<Color, 2> tiles;
        Color rail;
        Color shore;
        Color leaves;
        Trees trees = Trees::Palms;

        static void Describe(auto& type) {
            type.Field("sky", &Look::sky);
            type.Field("sea", &Look::sea);
            type.Field("tiles", &Look::tiles);
            type.Field("rail", &Look::rail);
            type.Field("shore", &Look::shore);
            type.Field("leaves", &Look::leaves);
            type.Field("trees", &Look::trees);
        }
    };

    struct GemRow {
        static constexpr float kSpacing = 1.8f;

        float at = 0;
        int lane = 0;
        int count = 1;

        float End() const { return at + kSpacing * static_cast<float>(count - 1); }

        static void Describe(auto& type) {
            type.Field("at", &GemRow::at);
            type.Field("lane", &GemRow::lane);
            type.Field("count", &GemRow::count);
        }
        void Validate(const JsonReader& json) const;
    };

    struct GateRow {
        float at = 0;
        /// From the left. They share the road's width.
        std::vector<DoorItem> doors;

        static void Describe(auto& type) {
            type.Field("at", &GateRow::at);
            type.Field("doors", &GateRow::doors);
        }
        void Validate(const JsonReader& json) const;
    };

    struct ObstacleSpot {
        float at = 0;
        /// Those that swing or travel cross the whole road from lane 0.
        int lane = 0;
        Obstacle::Type type = Obstacle::Type::Fixed;
        /// As `Obstacle::speed`.
        float speed = 1;

        static void Describe(auto& type) {
            type.Field("at", &ObstacleSpot::at);
            type.Field("lane", &ObstacleSpot::lane);
            type.Field("type", &ObstacleSpot::type);
            type.Field("speed", &ObstacleSpot::speed);
        }
        void Validate(const JsonReader& json) const;
    };

    /// Missing tiles. Running into them fails the level.
    struct Hole {
        float at = 0;
        int lane = 0;
        float length = kTileSize;

        static void Describe(auto& type) {
            type.Field("at", &Hole::at);
            type.Field("lane", &Hole::lane);
            type.Field("length", &Hole::length);
        }
        void Validate(const JsonReader& json) const;
    };

    Look look;
    /// The x and z of the points that the road curves through. The last one is the finish line.
    std::vector<Vec2> track;
    std::vector<GemRow> gems;
    std::vector<GateRow> gates;
    std::vector<ObstacleSpot> obstacles;
    std::vector<Hole> holes;
    std::vector<float> swingDoors;
    std::vector<float> arches;

    /// The course of the level scene of that name.
    static const Course& Named(const std::string& name);

    SplinePath Path() const;
    bool HasHole(float at, int lane) const;

    static void Describe(auto& type) {
        type.Field("look", &Course::look);
        // The road is curved through each of them as it is laid: no bend needs more than one for each tile of the
        // longest road.
        type.Field("track", &Course::track, Entries{.most = 1000});
        // Each gem is an object of its own: a row for each twenty metres of each lane of the longest road.
        type.Field("gems", &Course::gems, Entries{.most = 300});
        // Each is up to three doors with their signs and counters: one for each twenty metres of the longest road.
        type.Field("gates", &Course::gates, Entries{.most = 100});
        // Each moves by itself, and those that stand together push one another: one for each twenty metres.
        type.Field("obstacles", &Course::obstacles, Entries{.most = 100});
        // Each is a trigger of its own: a hole for each twenty metres of each lane.
        type.Field("holes", &Course::holes, Entries{.most = 300});
        // Each is two leaves on hinges, which the physics swings at every step and which push one another where they
        // stand together: one for each hundred metres of the longest road.
        type.Field("swingDoors", &Course::swingDoors, Entries{.most = 20});
        // Each is a rainbow over the whole road: one for each twenty metres.
        type.Field("arches", &Course::arches, Entries{.most = 100});
    }
    void Validate(const JsonReader& json) const;
};

DESCRIBE_ENUM(Course::Trees, Palms, Woods)

/// The place on a path, `across` to the right of its middle and facing along it. Beyond its ends it runs straight on.
Placement OnPath(const SplinePath& path, float at, float across = 0);

} // namespace Game

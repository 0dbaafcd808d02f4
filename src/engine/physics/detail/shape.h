#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/volume.h"

struct btDbvtNode;

namespace Engine::Detail {

class Body;

/// What decides whether two shapes take notice of each other.
struct Filter {
    int layer = 0;
    LayerMask contactLayers = kAllLayers;
    bool isTrigger = false;

    bool Meets(const Filter& other) const {
        return (contactLayers & LayerBit(other.layer)) != 0 && (other.contactLayers & LayerBit(layer)) != 0;
    }

    bool operator==(const Filter&) const = default;
};

/// An enabled collider as the world last saw it.
struct Shape {
    Collider& collider;
    /// Rises in the order of enabling. Everything that is put in order is ordered by this, never by address.
    const uint64_t serial;

    Volume volume{};
    Filter filter{};
    Body* body = nullptr;
    /// Its place in the index; none while the volume is void.
    btDbvtNode* leaf = nullptr;
    /// The shapes with which it forms a trigger pair, by serial.
    std::vector<Shape*> touching{};
    /// The collider has changed since the world last looked.
    bool stale = false;
    /// Which body it belongs to has to be found out again.
    bool orphaned = true;
    /// The volume has changed since its trigger pairs were last tested.
    bool untested = false;

    bool IsSolid() const { return leaf != nullptr && !filter.isTrigger; }
};

struct BySerial {
    bool operator()(const Shape* a, const Shape* b) const { return a->serial < b->serial; }
};

} // namespace Engine::Detail

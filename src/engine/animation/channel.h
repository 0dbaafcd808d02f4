#pragma once

#include <string>

namespace Engine {

class Object;

/// A number on an object that clips can drive, such as the alpha of one of its components.
struct FloatProperty {
    float (*get)(Object&) = nullptr;
    void (*set)(Object&, float) = nullptr;

    bool operator==(const FloatProperty&) const = default;
};

/// One thing that a clip changes.
struct Channel {
    enum class Kind { Position, Rotation, Scale, Property };

    Kind kind;
    std::string path; ///< From the animator's object, as "Hips/Spine"; empty for that object itself.
    FloatProperty property = {};

    bool operator==(const Channel&) const = default;
};

} // namespace Engine

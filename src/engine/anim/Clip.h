#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/reflect/Enum.h"

namespace Engine {

class AssetSource;
class Value;

/// The values of one property of one node over time, joined by straight lines. Two keys at one time make a jump.
struct Track {
    /// `Rotation` holds quaternions and `Angles` degrees, which may go round more than once. `At` and `Size` are
    /// those of a widget's rectangle. `Active` is on from 0.5 up.
    enum class Property { Position, Rotation, Angles, Scale, At, Size, Color, Alpha, FieldOfView, Active };

    /// Holds the first and last values outside the keys' times.
    Vec4 ValueAt(float time) const;
    static Vec4 Blend(Property property, const Vec4& from, const Vec4& to, float share);

    /// The name of a node below the player, or a path from it; empty for the player's own node.
    std::string node;
    Property property = Property::Position;
    /// Never empty, and never falling.
    std::vector<float> times;
    std::vector<Vec4> values;
};
DESCRIBE_ENUM(Track::Property, Position, Rotation, Angles, Scale, At, Size, Color, Alpha, FieldOfView, Active)

/// A motion that any tree with the same node names can play.
struct Clip {
    /// The first animation of `<path>.glb`.
    static std::shared_ptr<Clip> Load(AssetSource& source, const std::string& path);

    /// From scene data. Keys are joined by a smooth curve, unless a key names the easing that leads to it, or `Cut`.
    ///
    ///     {name: sweep, loop: false, tracks: [
    ///         {property: Position, keys: [[0, [0, 3, 30]], [3.5, [0, 2, 16]], [4, [2, 1, 18], Cut]]},
    ///         {node: Glow, property: Alpha, keys: [[0, 0], [0.3, 1, OutQuad]]}]}
    static std::shared_ptr<Clip> FromData(const Value& data);

    std::string name;
    /// In seconds.
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
};

}  // namespace Engine

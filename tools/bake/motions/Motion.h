#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

/// Motions are written as key poses and solved into bone rotations. Space is the wardrobe's: the doll faces +z and her
/// left is +x. A limb is always described as the left one, so x points outward on either side.
namespace Bake::Motions {

using Engine::Quat;
using Engine::Vec2;
using Engine::Vec3;

/// The parts of a pose that are rows of numbers. Angles are pitch (forward), yaw (to her left) and roll (to her right).
enum class Channel {
    Hips,    ///< Offset from the rest position. The hips also sink by themselves until both feet are in reach.
    Pelvis,  ///< Angles. Like those of the chest and the head they count from the way she faces, not from the parent.
    Chest,
    Head,
    Spin,   ///< Turns the whole figure about the origin.
    FootL,  ///< x, height, z, toe-out angle, heel-up angle (negative: toes up), knee-out angle.
    FootR,
};
constexpr size_t kChannelCount = 7;
using Numbers = std::array<float, 6>;

/// Where a hand is, and how it is held.
struct ArmPose {
    /// The bone that `wrist` and the directions move with. Empty: the shoulder, with `wrist` in arm's lengths.
    std::string anchor;
    Vec3 wrist{};
    /// The way the elbow points.
    Vec3 elbow{0.3f, 0, -1};
    /// The way the hand points and the way its palm faces. Without them it follows the forearm.
    std::optional<Vec3> point, palm;
    /// Degrees from the relaxed hand: the three outer fingers, the index and the thumb.
    Vec3 curl{};
};

template <class T>
struct Key {
    float time = 0;
    T value{};
};

/// Strides on the spot, the planted foot moving back at `speed`. It starts with the weight over the left foot.
struct Gait {
    float speed = 1.5f;
    /// Seconds for two steps.
    float cycle = 1;
    /// How far from the centre line a foot lands.
    float track = 0.03f;
    float toeOut = 5;
};

/// What the photo studio's table says about a motion.
struct Listing {
    int index = 0;
    std::string obtain = "Free";
    int day = 0;
    bool builtIn = false;
};

/// One clip as it is written. Every track has its own keys, in time order.
struct Motion {
    std::string name;
    float length = 0;
    bool loop = false;
    std::array<std::vector<Key<Numbers>>, kChannelCount> channels;
    /// Left, right.
    std::array<std::vector<Key<ArmPose>>, 2> arms;
    /// Takes the place of the foot tracks.
    std::optional<Gait> gait;
    std::optional<Listing> listing;
};

}  // namespace Bake::Motions

#pragma once

#include <map>
#include <string>

#include "bake/motions/Motion.h"

namespace Bake::Motions {

/// Where each bone of a rig rests, by name. Every rest rotation is the identity.
using RestPositions = std::map<std::string, Vec3>;

/// One moment of a clip.
struct Frame {
    /// Each bone's rotation in its parent.
    std::map<std::string, Quat> rotations;
    /// The hips' position in the root.
    Vec3 hips{};
};

/// Solves `motion` at `time`: legs and arms reach for their targets, the chest breathes, and the head and the hands
/// trail a little behind what carries them.
Frame Solve(const Motion& motion, const RestPositions& rest, float time);

}  // namespace Bake::Motions

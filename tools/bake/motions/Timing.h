#pragma once

#include "bake/motions/Motion.h"

namespace Bake::Motions {

/// A channel's numbers at `time`. They flow through a key that lies on the way and ease into one that is a turning
/// point or a hold. A foot that changes its place is lifted on the way, and a gait moves the feet by itself.
Numbers Sample(const Motion& motion, Channel channel, float time);

/// The two poses that an arm is between, and how far it has come; a little over 1 as it settles into a hold.
struct ArmBlend {
    const ArmPose& from;
    const ArmPose& to;
    float weight;
};
ArmBlend SampleArm(const Motion& motion, size_t side, float time);

}  // namespace Bake::Motions

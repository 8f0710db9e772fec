/*
 * Solves one moment of a motion into bone rotations by inverse kinematics. The feet are placed
 * first, the hips sink until the legs can reach them, the spine is stacked on the hips, and legs
 * and arms are then bent toward their targets. Joints are worked out in the root's space and kept
 * in a shared map for the steps that follow; the frame receives each rotation relative to its
 * parent. Right limbs are mirrored, solved as left ones and mirrored back.
 */
#include "bake/motions/Poser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/motions/Timing.h"

namespace Bake::Motions {
namespace {

constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
// The quaternion constructor takes w first.
constexpr Quat kIdentity{1, 0, 0, 0};
/// Seconds by which each part trails the hips.
constexpr float kChestLag = 0.03f, kHeadLag = 0.07f, kArmLag = 0.03f, kHandLag = 0.08f;

/// Degrees by which carried items are modelled leaning outward, along the bound arm.
constexpr float kCarriedTilt = 22;

Quat About(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat Angles(const Numbers& n) {
    // Read from the right: roll is applied first, then pitch, then yaw, so pitch leans along the
    // way the part has been turned.
    return About(kY, n[1]) * About(kX, n[0]) * About(kZ, n[2]);
}

/// The shortest turn from one direction to another.
Quat Swing(Vec3 from, Vec3 to) {
    // Neither direction may have zero length, as both are normalized.
    return glm::normalize(Quat(glm::normalize(from), glm::normalize(to)));
}

// The part of `direction` at right angles to `axis`, at unit length. `axis` must be a unit vector
// and must not be parallel to `direction`, which would leave nothing to normalize.
Vec3 Across(Vec3 direction, Vec3 axis) {
    return glm::normalize(direction - axis * glm::dot(direction, axis));
}

/// Degrees about `axis` from one direction to another.
float Twist(Vec3 from, Vec3 to, Vec3 axis) {
    from = Across(from, axis), to = Across(to, axis);
    return glm::degrees(std::atan2(glm::dot(glm::cross(from, to), axis), glm::dot(from, to)));
}

/// The middle joint of a two-bone limb from `root` toward `target`, bent toward `pole`.
Vec3 Bend(Vec3 root, Vec3 target, float upper, float lower, Vec3 pole) {
    Vec3 axis = glm::normalize(target - root);
    // Just short of full length, a target out of reach leaves the limb almost straight and
    // pointing at it. The lower bound keeps the division below away from zero.
    float reach = std::clamp(glm::distance(root, target), 0.05f, (upper + lower) * 0.9999f);
    // The law of cosines gives how far along the line to the target the joint lies, and Pythagoras
    // how far it stands off. Two bones of 0.4 and a target at 0.64 give 0.32 along and 0.24 toward
    // the pole.
    float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    return root + axis * along + Across(pole, axis) * std::sqrt(std::max(0.0f, upper * upper - along * along));
}

/// A bone in the root's space.
struct Joint {
    Vec3 position{};
    Quat rotation = kIdentity;

    Vec3 Carry(Vec3 offset) const { return position + rotation * offset; }
};

/// Limbs are solved as left ones; this takes the right side there and back.
Quat Sided(Quat q, size_t side) {
    // Mirroring in the plane x = 0 keeps turns about x and reverses those about y and z. Applied
    // twice it gives back the original, so one function serves both directions.
    return side == 0 ? q : Quat(q.w, q.x, -q.y, -q.z);
}
Joint Sided(const Joint& joint, size_t side) {
    return {joint.position * Vec3(side == 0 ? 1 : -1, 1, 1), Sided(joint.rotation, side)};
}

class Poser {
public:
    Poser(const Motion& motion, const RestPositions& rest, float time) : _motion(motion), _rest(rest), _time(time) {}

    Frame Solve() {
        // The order matters: the hips need both feet, the spine needs the hips, and the limbs need
        // the hips and chest that those steps leave in _joints.
        std::array<Foot, 2> feet = {PlaceFoot(Channel::FootL), PlaceFoot(Channel::FootR)};
        PoseHips(feet);
        PoseSpine();
        for (size_t side : {0, 1}) {
            PoseLeg(side, feet[side]);
            PoseArm(side);
        }
        // The rest is solved as if she never turned; the spin is added at the root alone and
        // carries everything with it.
        _frame.rotations["Root"] = About(kY, At(Channel::Spin)[0]);
        return _frame;
    }

private:
    struct Foot {
        Joint ankle;
        float toes;
        Vec3 knee;
    };
    /// Collar bone, upper arm, forearm and hand, each in its parent.
    using ArmRotations = std::array<Quat, 4>;

    /// A one-shot's lag runs out toward its end, so that it finishes on its last key.
    float Lagged(float lag) const {
        // With a lag of 0.08 in a one-shot of length 2, time 1.85 is sampled at 1.81 and time 2 at
        // 2. Near the start the result can be negative.
        return _time - lag * (_motion.loop ? 1 : Engine::Clamp01((_motion.length - _time) / 0.3f));
    }
    Numbers At(Channel channel, float lag = 0) const { return Sample(_motion, channel, Lagged(lag)); }
    Vec3 Offset(const char* from, const char* to) const { return _rest.at(to) - _rest.at(from); }
    void Set(const std::string& bone, size_t side, Quat local) {
        _frame.rotations[bone + (side == 0 ? "L" : "R")] = Sided(local, side);
    }

    /// The foot rolls on its ball or its heel, so whichever touches the floor stays where it is.
    Foot PlaceFoot(Channel channel) const {
        auto [x, height, z, toeOut, heel, kneeOut] = At(channel);
        Vec3 ankle = _rest.at("FootL");
        Vec3 ball = Offset("FootL", "ToesL");
        // The point that stays put, seen from the ankle: the ball when the heel is up, otherwise a
        // point on the floor just behind the ankle.
        Vec3 pivot = heel > 0 ? ball : Vec3(0, -ankle.y, -0.035f);
        Quat yaw = About(kY, toeOut);
        Quat rotation = yaw * About(kX, heel);
        Vec3 ballPlace = Vec3(x, ankle.y + height, ankle.z + z) + ball;
        // Chosen so that the pivot ends where a flat foot with the same yaw would have it. Toe-out
        // therefore turns the foot about its ball, and heel-up swings the ankle over the pivot.
        Vec3 position = ballPlace + yaw * (pivot - ball) - rotation * pivot;
        float grounded = 1 - Engine::Clamp01(height / 0.04f);
        // On the floor the toes bend back by the full heel angle and so lie flat. The bend fades
        // out by a height of 0.04: a heel angle of 30 at height 0.01 leaves 22.5 degrees. The knee
        // follows most of the toe-out.
        return {{position, rotation}, -std::max(heel, 0.0f) * grounded, About(kY, toeOut * 0.7f + kneeOut) * kZ};
    }

    void PoseHips(const std::array<Foot, 2>& feet) {
        Numbers offset = At(Channel::Hips);
        Joint hips{_rest.at("Hips") + Vec3(offset[0], offset[1], offset[2]), Angles(At(Channel::Pelvis))};
        float leg = glm::length(Offset("UpperLegL", "LowerLegL")) + glm::length(Offset("LowerLegL", "FootL"));
        constexpr float kSoftness = 0.0025f;
        float strain = 1;
        for (size_t side : {0, 1}) {
            Vec3 span = Sided(hips, side).Carry(Offset("Hips", "UpperLegL")) - feet[side].ankle.position;
            // How high the hip joint can be above the ankle with the leg straight, given their
            // horizontal distance. The lower bound keeps the root real when a foot is too far out.
            float height = std::sqrt(std::max(0.01f, leg * leg - span.x * span.x - span.z * span.z));
            // Grows with the height by which this leg falls short. An excess of 0.02 adds exp(8),
            // and the hips sink by about 0.02; a leg with room to spare adds next to nothing. The
            // cap keeps the exponential within a float.
            strain += std::exp(std::min(80.0f, (span.y - height) / kSoftness));
        }
        hips.position.y -= kSoftness * std::log(strain);  // a smooth maximum, so that the knees never snap
        _joints["Hips"] = hips;
        _frame.hips = hips.position;
        _frame.rotations["Hips"] = hips.rotation;
    }

    void PoseSpine() {
        // A whole number of breaths, about three seconds each, so the breathing of a loop meets
        // itself at the seam. A clip of 7 seconds takes two.
        float breaths = std::max(1.0f, std::round(_motion.length / 3));
        _breath = _motion.gait ? 0 : std::sin(2 * std::numbers::pi_v<float> * breaths * _time / _motion.length);
        Quat chest = Angles(At(Channel::Chest, kChestLag)) * About(kX, -1.1f * _breath);
        Quat head = Angles(At(Channel::Head, kHeadLag)) * About(kX, -0.5f * _breath);
        // Spine and neck have no channel of their own. They take a share of the turn between their
        // neighbours, which spreads the bend.
        Chain("Hips", "Spine", glm::slerp(_joints["Hips"].rotation, chest, 0.35f));
        Chain("Spine", "Chest", chest);
        Chain("Chest", "Neck", glm::slerp(chest, head, 0.45f));
        Chain("Neck", "Head", head);
    }

    // Takes the rotation in the root's space and stores it relative to the parent, which must
    // already be in _joints. Rest offsets can be used as they are because bones rest unrotated.
    void Chain(const char* parentName, const char* name, Quat rotation) {
        Joint parent = _joints[parentName];
        _joints[name] = {parent.Carry(Offset(parentName, name)), rotation};
        _frame.rotations[name] = glm::inverse(parent.rotation) * rotation;
    }

    void PoseLeg(size_t side, const Foot& foot) {
        Joint hips = Sided(_joints["Hips"], side);
        Vec3 thigh = Offset("UpperLegL", "LowerLegL"), shin = Offset("LowerLegL", "FootL");
        Vec3 root = hips.Carry(Offset("Hips", "UpperLegL"));
        Vec3 knee = Bend(root, foot.ankle.position, glm::length(thigh), glm::length(shin), foot.knee);
        // Turning the leg to the knee's direction first settles its twist; the swings that follow
        // then add as little as possible.
        Quat facing = Swing(kZ, foot.knee);
        Quat upper = Swing(facing * thigh, knee - root) * facing;
        Quat lower = Swing(upper * shin, foot.ankle.position - knee) * upper;
        Set("UpperLeg", side, glm::inverse(hips.rotation) * upper);
        Set("LowerLeg", side, glm::inverse(upper) * lower);
        // The foot's rotation is fixed in the root's space, so this cancels what the leg above it
        // does.
        Set("Foot", side, glm::inverse(lower) * foot.ankle.rotation);
        Set("Toes", side, About(kX, foot.toes));
    }

    /// The twist that the palm asks for is shared among the three joints, so that none of them is wrung.
    ArmRotations Reach(const ArmPose& pose, size_t side) const {
        Joint chest = Sided(_joints.at("Chest"), side);
        Vec3 upperArm = Offset("UpperArmL", "LowerArmL"), forearm = Offset("LowerArmL", "HandL");
        float length = glm::length(upperArm) + glm::length(forearm);
        // Without an anchor the wrist is measured from the shoulder as it is before the shrug, so
        // the shrug cannot move its own target.
        Joint anchor = pose.anchor.empty() ? Joint{chest.Carry(Offset("Chest", "UpperArmL")), chest.rotation}
                                           : Sided(_joints.at(pose.anchor), side);
        Vec3 wrist = anchor.Carry(pose.wrist * (pose.anchor.empty() ? length : 1));

        Vec3 relative =
            (glm::inverse(chest.rotation) * (wrist - chest.position) - Offset("Chest", "UpperArmL")) / length;
        // The collar bone follows the wrist: about 6 degrees down when the arm hangs, 20 up when
        // it reaches straight overhead, and forward with a wrist in front. It must be settled
        // before the elbow, since it moves the root of the arm.
        Quat shrug =
            About(kZ, 26 * glm::smoothstep(-0.5f, 1.0f, relative.y) - 6 + 0.8f * _breath) * About(kY, -12 * relative.z);
        Joint collar{chest.Carry(Offset("Chest", "ShoulderL")), chest.rotation * shrug};
        Vec3 root = collar.Carry(Offset("ShoulderL", "UpperArmL"));
        Vec3 elbow = Bend(root, wrist, glm::length(upperArm), glm::length(forearm), anchor.rotation * pose.elbow);

        Vec3 along = glm::normalize(forearm);
        Vec3 point = glm::normalize(pose.point ? anchor.rotation * *pose.point : wrist - elbow);
        // Each part starts from its parent's rotation and takes the shortest swing, so no twist
        // arises before the palm is considered.
        Quat upper = Swing(collar.rotation * along, elbow - root) * collar.rotation;
        Quat lower = Swing(upper * along, wrist - elbow) * upper;
        Quat hand = Swing(lower * along, point) * lower;
        // The arm's direction turned a quarter about z: an arm along +x has its palm facing down.
        Vec3 restPalm(along.y, -along.x, 0);
        float twist = pose.palm ? Twist(hand * restPalm, anchor.rotation * *pose.palm, point) : 0;
        // These are totals from the shoulder, not steps. A twist of 80 degrees gives 20, 56 and
        // 80, so the joints take about 20, 36 and 24 each. Turning about the arm's own line leaves
        // elbow and wrist in place.
        upper *= About(along, twist * 0.25f), lower *= About(along, twist * 0.7f), hand *= About(along, twist);
        return {shrug, glm::inverse(collar.rotation) * upper, glm::inverse(upper) * lower, glm::inverse(lower) * hand};
    }

    // Both keys are solved in full and their rotations blended, so they may use different anchors.
    ArmRotations Reach(const ArmBlend& blend, size_t side) const {
        ArmRotations from = Reach(blend.from, side), to = Reach(blend.to, side);
        for (size_t i = 0; i < from.size(); ++i) from[i] = glm::slerp(from[i], to[i], blend.weight);
        return from;
    }

    /// Turns the dummy point in the palm against the hand, so that a bag hangs and a cup stands, with a little sway.
    /// Close to the hips it leans outward, as if it lay against the clothes.
    void HoldUpright(size_t side, const ArmRotations& arm) {
        constexpr std::array kBones = {"Chest", "ShoulderL", "UpperArmL", "LowerArmL", "HandL"};
        Joint hand = Sided(_joints["Chest"], side);
        // Entry i of the arm turns bone i + 1 of the list, so walking both together leads from the
        // chest to the hand.
        for (size_t i = 0; i < arm.size(); ++i)
            hand = {hand.Carry(Offset(kBones[i], kBones[i + 1])), hand.rotation * arm[i]};

        Vec3 palm = hand.Carry(Offset("HandL", "DummyHandL")) - Sided(_joints["Hips"], side).position;
        // Full within 0.09 of the hips' axis and up to 0.08 above them, gone at 0.21 or 0.25. At a
        // distance of 0.15 and hip height it is one half.
        float closeness = (1 - glm::smoothstep(0.09f, 0.21f, std::hypot(palm.x, palm.z))) *
                          (1 - glm::smoothstep(0.08f, 0.25f, palm.y));
        Vec3 lean =
            hand.rotation * glm::normalize(Offset("LowerArmL", "HandL")) * 0.2f + Across(palm, kY) * closeness * 0.85f;
        Quat sway = Swing(-kY, Vec3(lean.x, -1, lean.z));
        Quat facing = Sided(About(kY, At(Channel::Chest, kHandLag)[1]), side);
        // The hand's own rotation is undone first, so the item keeps to the vertical and to the
        // chest's delayed yaw however the wrist turns.
        Set("DummyHand", side, glm::inverse(hand.rotation) * sway * facing * About(kZ, -kCarriedTilt));
    }

    void PoseArm(size_t side) {
        ArmRotations arm = Reach(SampleArm(_motion, side, Lagged(kArmLag)), side);
        Set("Shoulder", side, arm[0]);
        Set("UpperArm", side, arm[1]);
        Set("LowerArm", side, arm[2]);

        ArmBlend hand = SampleArm(_motion, side, Lagged(kHandLag));
        // The whole arm is solved again at the longer lag, but just the hand's rotation is taken
        // from it. This comes before HoldUpright, which needs the hand as it is finally set.
        arm[3] = Reach(hand, side)[3];
        Set("Hand", side, arm[3]);
        HoldUpright(side, arm);
        Vec3 curl = Engine::Lerp(hand.from.curl, hand.to.curl, hand.weight);
        // Both joints of a finger get the full angle, so the tip turns by twice as much against
        // the hand.
        for (const char* bone : {"Fingers", "FingerTips"}) Set(bone, side, About(kZ, -curl.x));
        for (const char* bone : {"Index", "IndexTip"}) Set(bone, side, About(kZ, -curl.y));
        // The thumb closes across the palm, but opens away from the fingers.
        Vec3 along = glm::normalize(Offset("LowerArmL", "HandL"));
        Set("Thumb", side, About(curl.z > 0 ? along : glm::cross(kZ, along), curl.z));
    }

    const Motion& _motion;
    const RestPositions& _rest;
    float _time;
    float _breath = 0;
    // In the root's space and unmirrored; Sided is applied when a limb reads them.
    std::map<std::string, Joint> _joints;
    Frame _frame;
};

}  // namespace

Frame Solve(const Motion& motion, const RestPositions& rest, float time) {
    // A new Poser for every call: nothing carries over, so moments can be solved in any order.
    return Poser(motion, rest, time).Solve();
}

}  // namespace Bake::Motions

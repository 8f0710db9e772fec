#pragma once

#include <array>

#include "bake/wardrobe/Doll.h"

namespace Bake::Wardrobe {

/// The panel that each piece of a sewing pattern is mapped to.
struct Pieces {
    PanelId front{}, back{}, sleeve{};
};

/// A doll's bare surface, lofted through the cross-sections of her description. Clothes are cut from it.
///
/// Angles are in radians from the front toward the doll's left. Every vertex has its `origin`, and its uv is in
/// millimetres on a sewing pattern: across from the middle line, and down from the neck, the shoulder or the waist.
class Body {
public:
    explicit Body(const Doll& doll);

    /// Heights of the neck seam, the fullest part of the chest, the waist seam, the widest hip and the ankle seam.
    float Neck() const { return _torso.front()[0]; }
    float Chest() const { return _torso[kChestRow][0]; }
    float Waist() const { return _torso[kWaistRow][0]; }
    float Hip() const { return _torso[kHipRow][0]; }
    float Ankle() const { return _leg.back()[0]; }
    /// 1 for the female doll; details grow by it.
    float Size() const { return _size; }
    float ArmLength() const { return _arm.back()[0]; }
    const Doll& Wearer() const { return _doll; }

    Vertex TorsoAt(float angle, float y) const;
    /// The point that is seen at (x, y) from the front, or from behind.
    Vertex FrontAt(float x, float y) const;
    Vertex BackAt(float x, float y) const;
    /// The point at height `y` that lies as far round the torso as `point`.
    Vertex Level(Vec3 point, float y) const;
    /// The height at which a tape laid from the neck seam down the torso at `angle` is `distance` long.
    float Below(float angle, float distance) const;
    /// The point on the left arm at `reach` (0 to 1); angle 0 is its outer side.
    Vertex ArmAt(float angle, float reach) const;
    /// The point on the left leg; angle 0 is its front.
    Vertex LegAt(float angle, float y) const;
    /// The weights of a point on the torso or hips, and of one on the left leg or foot.
    Weights TorsoWeights(Vec3 point) const;
    Weights LegWeights(Vec3 point) const;

    /// How far the torso at `point` lies behind a cloth that falls straight from the chest.
    float Hollow(Vec3 point) const;
    /// Every bottom stays within this distance of the hips at height `y`, and every untucked top outside it.
    float Envelope(float y) const;

    /// From the neck seam to the hips, and down both arms to the wrists.
    Mesh Upper(Pieces pieces = {}) const;
    /// From the waist seam to both ankle seams.
    Mesh Lower(Pieces pieces = {}) const;
    Mesh Hands() const;
    /// The left leg from the knee down, with its foot, open at the sole.
    Mesh Foot() const;

private:
    static constexpr int kChestRow = 6, kWaistRow = 10, kHipRow = 14;
    /// The armhole's rows, and its columns in a half ring from the front (0) to the back (12).
    static constexpr int kHoleTop = 3, kHoleBottom = 5, kHoleFront = 4, kHoleBack = 8;

    Vec3 TorsoPoint(float angle, float y) const;
    Vec3 AlongArm(float distance, float outward, float forward) const;
    Ring HalfRing(int row) const;
    Ring LegRing(float y) const;
    Mesh Arm(const std::vector<Ring>& torso) const;
    Mesh Finger(const Path& joints, float radius, const std::array<const char*, 2>& bones) const;

    const Doll& _doll;
    std::vector<std::vector<float>> _torso, _arm, _leg, _foot;
    Profile _width, _front, _back, _squareness, _bust;
    Profile _armOut, _armFront;
    Profile _legMiddle, _legWidth, _legFront, _legBack;
    Vec3 _shoulder, _armAxis;
    float _size;
};

}  // namespace Bake::Wardrobe

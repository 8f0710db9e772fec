/*
 * Builds a doll's joints from its description, in which a left joint also stands for its right
 * twin, mirrored in x. The constructor appends each joint and then its twin, once the joint's
 * parent is known to be in the list; this keeps parents ahead of children.
 */
#include "bake/wardrobe/Doll.h"

#include <algorithm>
#include <stdexcept>

namespace Bake::Wardrobe {
namespace {

Joint ReadJoint(const Recipe& record) {
    Joint joint{.name = record.Text("name"),
                .parent = record.Text("parent", ""),
                .at = record.Point("at"),
                .radius = record.Number("radius", 0)};
    if (record.Has("to")) joint.to = record.Point("to");
    // A capsule that gives no end radius is equally thick at both ends. `RejectUnread` follows the
    // last read, so a new key must be read above it.
    joint.endRadius = record.Number("endRadius", joint.radius);
    record.RejectUnread();
    return joint;
}

/// The right side's twin of a joint whose name ends in L or LCollider.
std::optional<Joint> Twin(Joint joint) {
    if (joint.name.ends_with("LCollider")) {
        // Only the L is replaced: "ArmLCollider" becomes "ArmRCollider".
        joint.name.replace(joint.name.rfind("LCollider"), 1, "R");
    } else if (joint.name.ends_with('L')) {
        joint.name = MirroredName(joint.name);
    } else {
        return {};
    }
    joint.parent = MirroredName(joint.parent);
    joint.at.x = -joint.at.x;
    if (joint.to) joint.to->x = -joint.to->x;
    return joint;
}

}  // namespace

Doll::Doll(const std::filesystem::path& folder)
    : _description(Recipe::Load(folder / "body.yaml")),
      _female(_description.Choice("gender", {"Female", "Male"}) == "Female") {
    for (const Recipe& record : _description.Records("joints")) {
        Joint joint = ReadJoint(record);
        // Only the first joint may lack a parent, so the rig has a single root.
        if (!_joints.empty() && !Find(joint.parent)) record.Fail("the parent must be an earlier joint");
        _joints.push_back(joint);
        if (std::optional<Joint> twin = Twin(joint)) _joints.push_back(*twin);
    }
}

const Joint* Doll::Find(const std::string& name) const {
    auto joint = std::find_if(_joints.begin(), _joints.end(), [&](const Joint& j) { return j.name == name; });
    return joint == _joints.end() ? nullptr : &*joint;
}

Vec3 Doll::At(const std::string& name) const {
    const Joint* joint = Find(name);
    if (!joint) throw std::invalid_argument("the rig has no bone " + name);
    return joint->at;
}

Ring Doll::NeckRing() const {
    // The first row of the torso holds the seam's height, its half width and its two limits in z.
    // Limits of 0.06 and -0.04 give a centre at z 0.01 and a half depth of 0.05.
    std::vector<float> seam = _description.Rows("torso", 6).at(0);
    Vec3 centre(0, seam[0], (seam[2] + seam[3]) / 2);
    Ring ring;
    for (Vec3 point : Circle({seam[1], (seam[2] - seam[3]) / 2}, 16)) {
        ring.push_back({.position = centre + point,
                        .normal = glm::normalize(glm::normalize(point) + 0.2f * kUp),
                        .weights = Weights("Neck").Toward("Chest", 0.4f),
                        .skin = 1});
    }
    return ring;
}

}  // namespace Bake::Wardrobe

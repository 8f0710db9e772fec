/*
 * Places held things that are modelled with the grip at the origin. Carry makes the item rigid on
 * the right hand's dummy point, while Dangle gives it a swinging bone below either hand. Both turn
 * the mesh to suit the raised arm.
 */
#include "bake/wardrobe/accessories/Carry.h"

namespace Bake::Wardrobe {
namespace {

/// The arm is bound this many degrees further out than it hangs.
constexpr float kRaised = 20;

}  // namespace

void Carry(Item& item, Mesh mesh, const Finish& finish) {
    item.dummy = "DummyHandR";
    item.Add(mesh.Turn(kFront, -kRaised).Move(item.doll.At(item.dummy)), finish);
}

void Dangle(Item& item, const std::string& side, Mesh mesh, const Finish& finish) {
    Quat raise = glm::angleAxis(glm::radians(side == "L" ? kRaised : -kRaised), kFront);
    Vec3 grip = item.doll.At("DummyHand" + side) - raise * kUp * 0.018f;
    Chain chain = item.AddChain({.name = "Dangling" + side,
                                 .parent = "Hand" + side,
                                 .points = {grip, grip - raise * kUp * 0.16f},
                                 .colliders = {"UpperLeg" + side + "Collider", "HipsCollider"},
                                 .stiffness = 0.03f,
                                 .damping = 0.85f,
                                 .gravity = 1,
                                 .radius = 0.1f,
                                 .maxAngle = 170});
    // Two points make a single bone, so the whole mesh follows `name`0. Turning comes before
    // moving, which leaves the mesh's origin exactly at the grip.
    item.Add(mesh.Turn(raise).Move(grip).Bind(chain.name + "0"), finish);
}

}  // namespace Bake::Wardrobe

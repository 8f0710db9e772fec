#pragma once

#include "core/Lumo.h"
#include "engine/scene/WidgetRect.h"

namespace Lumo {

/// Where an effect remembers that its node belongs: the local position, for a widget measured from its anchors,
/// so that the place stays right when the window changes shape.
struct RestingPlace {
    static Vec3 Of(const Node& node) {
        return node.GetRect() ? Vec3(node.GetRect()->AnchoredPosition(), node.LocalPosition().z) : node.LocalPosition();
    }
    static void Put(Node& node, Vec3 place) { node.SetLocalPosition(node.LocalPosition() + place - Of(node)); }
};

}  // namespace Lumo

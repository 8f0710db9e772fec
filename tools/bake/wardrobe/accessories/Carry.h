#pragma once

#include "bake/wardrobe/Item.h"

namespace Bake::Wardrobe {

enum class Side { Left, Right };

/// Puts a piece into a hand. It is modelled round the grip, as it looks when the arm hangs at rest.
inline void Carry(Item& item, Side side, Mesh mesh, const Finish& finish = {}) {
    // The arm is bound this much further out than it hangs.
    constexpr float kRaised = 22;
    item.dummy = side == Side::Left ? "DummyHandL" : "DummyHandR";
    item.Add(mesh.Turn(kFront, side == Side::Left ? kRaised : -kRaised).Move(item.doll.At(item.dummy)), finish);
}

}  // namespace Bake::Wardrobe

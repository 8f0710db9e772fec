#pragma once

#include "bake/wardrobe/Item.h"

/// Puts pieces into a hand. They are modelled round the grip, as they look when the arm hangs at rest.
namespace Bake::Wardrobe {

/// Fixes a piece in the right hand.
void Carry(Item& item, Mesh mesh, const Finish& finish = {});

/// Lets a piece dangle from the hand on `side` ("L" or "R"), so that it swings and hangs down however the arm is held.
void Dangle(Item& item, const std::string& side, Mesh mesh, const Finish& finish = {});

}  // namespace Bake::Wardrobe

#pragma once

#include "bake/wardrobe/Item.h"
#include "bake/wardrobe/garments/Body.h"
#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Fabric.h"

/// The garments that tops, bottoms and sets are put together from. Each brings the skin that it leaves bare.
namespace Bake::Wardrobe {

/// From the neck seam to the waist seam, with arms and hands. `under` names the next layer beneath.
void AddTop(Item& item, const Body& body, const Recipe& recipe);
/// From the waist seam to the ankle seams. A skirt that is part of a dress may be fuller than `Body::Envelope`.
void AddSkirt(Item& item, const Body& body, const Recipe& recipe, bool dress);
/// Of trousers worn under a coat, only what lies below `top` is built.
void AddTrousers(Item& item, const Body& body, const Recipe& recipe, std::optional<float> top = {});

/// The legs below `top`: bare, or in the recipe's `leggings` or `trousers`.
void AddLegs(Item& item, const Body& body, const Recipe& recipe, float top);
/// The band at the waist seam, with the recipe's `belt` or a `bow` behind.
void AddWaistband(Item& item, const Body& body, const Recipe& recipe, const Fabric& fabric);

}  // namespace Bake::Wardrobe

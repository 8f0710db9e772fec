#pragma once

namespace Bake {

class Step;

/// Turns each drawing of assets/art into a sprite. Small ones share an atlas with the others of their folder.
/// The root element may carry `data-slice="left bottom right top"` and `data-scale` (pixels to the unit, else 2).
/// Drawings whose names begin with an underscore only serve other drawings.
void PlanArt(Step& step);

}  // namespace Bake

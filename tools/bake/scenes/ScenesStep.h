#pragma once

namespace Bake {

class Step;

/// Compiles assets/scenes and assets/templates, then builds each tree once without running it. So an unknown class,
/// field, handler, asset, reference or text key is refused with its file and line. A template that others use, or
/// that takes parameters, is checked where it is used.
void PlanScenes(Step& step);

}  // namespace Bake

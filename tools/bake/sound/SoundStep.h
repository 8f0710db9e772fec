#pragma once

namespace Bake {

class Step;

/// Plays each score assets/sound/<path>.yaml into the built-in clip "Sound/<path>", and into the bundle that it names.
void PlanSound(Step& step);

}  // namespace Bake

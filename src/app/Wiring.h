#pragma once

namespace Lumo {

/// Fills the slots through which the lower floors reach the upper ones. Runs once, before the first scene.
void WireFloors();

}  // namespace Lumo

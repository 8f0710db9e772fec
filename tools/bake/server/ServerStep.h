#pragma once

namespace Bake {

class Step;

/// Packs the staged bundles and lays out content/, the tree that a content server publishes.
void PlanServer(Step& step);

}  // namespace Bake

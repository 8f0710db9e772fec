#pragma once

#include "bake/sound/Recording.h"

namespace Bake {

struct Score;

/// Plays each track on the FluidR3 General MIDI sound font and mixes them at their levels.
Recording Perform(const Score& score);

}  // namespace Bake

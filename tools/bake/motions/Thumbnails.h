#pragma once

#include "bake/frame/Job.h"
#include "bake/motions/Repertoire.h"

namespace Bake::Motions {

/// Draws the default doll on the first frame of each studio motion. The clips must have been baked; main thread only.
void DrawThumbnails(Job& job, const Wardrobe::Doll& doll, const Repertoire& repertoire);

}  // namespace Bake::Motions

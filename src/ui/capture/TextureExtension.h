#pragma once

#include "core/Lumo.h"
#include "engine/render/Bitmap.h"

namespace Lumo {

/// Changes the size of a picture.
struct TextureExtension {
    enum class FilterMode { Nearest, Biliner, Average };

    /// Each pixel samples the source at the lower left corner of its footprint. Empty for an empty source or size.
    static Bitmap ResizeTexture(const Bitmap& source, int width, int height, FilterMode filter);
};

}  // namespace Lumo

#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Object.h"

namespace Engine {

class Texture;

enum class Shading { Toon, Unlit, Additive, Glossy };
DESCRIBE_ENUM(Shading, Toon, Unlit, Additive, Glossy)

enum class Transparency { Opaque, CutOut, Blended };
DESCRIBE_ENUM(Transparency, Opaque, CutOut, Blended)

/// How a stretch of a mesh looks. It is shared by every copy of a model; what varies is in each one's `Material`.
struct Surface {
    Shading shading = Shading::Toon;
    Transparency transparency = Transparency::Opaque;
    Color color;
    std::shared_ptr<Texture> texture;
    /// Takes the texture's place while the material's "_Blink" is 0.
    std::shared_ptr<Texture> blinkTexture;
    /// Its red channel says how far the skin colour tints.
    std::shared_ptr<Texture> skinMask;
    Vec2 tiling{1, 1};
    bool doubleSided = false;

    /// Multiplies the unlit side of a toon surface. On a glossy one, the colour of what it mirrors.
    Color shade{0.80f, 0.72f, 0.82f};
    Color skinShade{0.90f, 0.74f, 0.72f};
    float rim = 0.12f;
    float gloss = 0;
    /// Fades toward the silhouette, as a beam of light does.
    bool softEdge = false;
    /// In the mesh's units; 0 is none.
    float outline = 0;
    /// Multiplies the surface's colour.
    Color outlineColor{0.42f, 0.30f, 0.36f};
    /// Among blended surfaces at one distance, the higher is drawn later.
    int order = 0;

    REFLECTED_RECORD(Surface)
};

}  // namespace Engine

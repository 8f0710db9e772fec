#pragma once

#include <array>
#include <cstdint>

#include "engine/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

/// A program of assets/shaders, compiled for one set of features when that set is first drawn.
class Shader {
public:
    enum class Family { Quad, Mesh };
    /// Each is a macro that the sources test.
    enum Feature : uint32_t {
        Texture0 = 1 << 0,
        Texture1 = 1 << 1,
        Texture2 = 1 << 2,
        Texture3 = 1 << 3,
        PlainQuads = 1 << 4,
        CutOut = 1 << 5,
        SkinMask = 1 << 6,
        Outline = 1 << 7,
        Toon = 1 << 8,
        Gloss = 1 << 9,
        Glossy = 1 << 10,
        DoubleSided = 1 << 11,
        SoftEdge = 1 << 12,
        Additive = 1 << 13,
        Solid = 1 << 14,
    };
    enum class Uniform {
        ToView,
        Projection,
        NormalToView,
        Color,
        SkinColor,
        Tiling,
        DepthBias,
        Outline,
        HalfPixelSize,
        Shade,
        SkinShade,
        Light,
        Rim,
        Gloss,
        Count,
    };

    /// Makes the program current. Throws, with the compiler's message, when it does not compile.
    static const Shader& Use(Family family, uint32_t features);
    /// For a thread with a context of its own: a program of that context, made as the window's context will make the
    /// same program later, from the compiled form that this hands it, so that the driver sees one and the same
    /// program in both and builds its variants once. Throws as `Use` does.
    static unsigned MakeForAnotherContext(Family family, uint32_t features);

    void Set(Uniform uniform, float value) const;
    void Set(Uniform uniform, Vec2 value) const;
    void Set(Uniform uniform, Vec3 value) const;
    void Set(Uniform uniform, Vec4 value) const;
    void Set(Uniform uniform, const glm::mat3& value) const;
    void Set(Uniform uniform, const Mat4& value) const;

private:
    void Build(Family family, uint32_t features);
    /// Compiles the sources into `program` and links it.
    static void Link(unsigned program, Family family, uint32_t features);
    /// Makes `program` from a compiled form that another context handed over; false when there is none, or the
    /// driver refuses it.
    static bool LinkFromCompiled(unsigned program, Family family, uint32_t features);
    static void SetUnits(unsigned program);
    int Location(Uniform uniform) const { return _locations[static_cast<size_t>(uniform)]; }

    GlObject _program{GlObject::Kind::Program};
    std::array<int, static_cast<size_t>(Uniform::Count)> _locations{};
};

}  // namespace Engine

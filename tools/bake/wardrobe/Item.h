#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/wardrobe/Doll.h"
#include "bake/wardrobe/Recipe.h"
#include "bake/wardrobe/kit/Paint.h"
#include "bake/wardrobe/kit/Shapes.h"

namespace Bake::Wardrobe {

/// How a surface takes the light. Surfaces with equal finishes share a material.
struct Finish {
    enum class Alpha { Opaque, Cut, Blend };

    /// In metres. Triangles whose vertices all have no outline go without.
    float outline = 0.0022f;
    /// Satin 0.2, patent leather 0.6, metal 0.9.
    float gloss = 0;
    Alpha alpha = Alpha::Opaque;
    /// Among a doll's blended surfaces the higher is drawn later.
    int order = 0;
    bool doubleSided = false;
    /// Absent values are the renderer's own.
    std::optional<Color> shade{};
    std::optional<Color> outlineColor{};
    std::optional<float> rim{};

    bool operator==(const Finish&) const = default;
};

/// One drawing in an item's texture.
struct Panel {
    /// In pixels, which are also the drawing's units.
    int width = 0, height = 0;
    /// The elements inside the svg element.
    std::string svg;
    /// What shows in its place during a blink.
    std::string closedSvg{};
};

/// Bones of the item's own that swing behind the doll's movement. They are named `name`0, `name`1 and so on.
struct Chain {
    std::string name;
    std::string parent;
    /// Where the bones rest; the last point is only the tip.
    Path points;
    std::vector<std::string> colliders{};
    float stiffness = 0.5f;
    float damping = 0.3f;
    float gravity = 0;
    float radius = 0.02f;
    float maxAngle = 45;

    /// The weights at `t` of the way down the chain; they begin with the parent's.
    Weights WeightsAt(float t) const;
};

/// The marks by which one item makes another change its shape.
inline const std::string kHatMark = "hat", kLeftGripMark = "gripL", kRightGripMark = "gripR";

/// When a surface is shown: always, or only while an item with that mark is worn, or only while none is.
struct Variant {
    static Variant With(std::string mark) { return {std::move(mark), true}; }
    static Variant Without(std::string mark) { return {std::move(mark), false}; }

    std::string mark{};
    bool worn = false;

    bool operator==(const Variant&) const = default;
};

/// What a shape builds for one recipe: surfaces, their drawings and any bones of its own.
struct Item {
    struct Surface {
        Finish finish;
        Mesh mesh;
        Variant variant{};
    };

    Item(const Doll& wearer, Recipe from) : doll(wearer), recipe(std::move(from)) {}

    void Add(const Mesh& mesh, const Finish& finish = {}, const Variant& variant = {});
    PanelId AddPanel(int width, int height, std::string svg, std::string closedSvg = {});
    Chain AddChain(Chain chain);

    /// The most that are shown at once.
    int TriangleCount() const;
    /// Fails when a vertex is unbound or not finite, or when a bone, dummy point or collider is not the rig's.
    void Check() const;

    const Doll& doll;
    const Recipe recipe;
    std::vector<Surface> surfaces;
    /// `PanelId` n is element n - 1.
    std::vector<Panel> panels;
    std::vector<Chain> chains;
    /// If set, the item is rigid and hangs on this dummy point. It is still modelled in the doll's space.
    std::string dummy;
    /// How far heeled shoes lift the doll.
    float heel = 0;
    /// What the other items adapt to while this one is worn.
    std::string mark;
};

/// Makes `build` the shape that recipes ask for by `name`. Define one at namespace scope beside the function.
class Shape {
public:
    using Build = std::function<void(Item&)>;

    Shape(const std::string& name, Build build);

    /// Builds and checks the item that `recipe` describes.
    static Item Make(const Doll& doll, const Recipe& recipe);
};

}  // namespace Bake::Wardrobe

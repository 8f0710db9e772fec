#pragma once

#include <fmt/format.h>

#include <string>

#include "bake/wardrobe/Item.h"

namespace Bake::Wardrobe {

/// The drawing `assets/wardrobe/prints/<name>.svg`. Its pure red, green and blue stand for three inks.
struct Print {
    Print(const Recipe& recipe, const std::string& name, const std::vector<Color>& inks);

    std::string svg;
    Vec2 size;
};

/// What a garment is made of, from the keys `color`, `trim`, `gloss`, `print`, `inks` and `printScale`.
struct Fabric {
    explicit Fabric(const Recipe& recipe);

    Color color;
    /// For bands, bindings and frills.
    Color trim;
    Finish finish;
    /// An SVG pattern with the id "print", or nothing.
    std::string pattern;
};

/// One piece of a sewing pattern, drawn in millimetres with y downward.
class Piece {
public:
    /// Adds a panel to `item` that reaches from `low` to `high` and is filled with the fabric.
    Piece(Item& item, const Fabric& fabric, Vec2 low, Vec2 high);

    PanelId Id() const { return _id; }
    /// Turns the millimetres of those vertices that lie on this piece into its uv.
    void Map(Mesh& mesh) const;

    template <class... Arguments>
    void Draw(fmt::format_string<Arguments...> svg, Arguments&&... arguments) const {
        Append(fmt::format(svg, std::forward<Arguments>(arguments)...));
    }
    /// A seam or an edge along an SVG path, and its mirror image if `both`.
    void Seam(const std::string& path, bool both = false) const;
    /// A row of stitches along an SVG path and its mirror image.
    void Stitches(const std::string& path, Color thread) const;
    /// A soft crease that tapers at both ends, and its mirror image if `both`.
    void Fold(Vec2 from, Vec2 to, float width, bool both = true) const;
    /// A band across the whole piece.
    void Band(float top, float bottom, Color color, bool ribbed = false) const;
    /// A shadow across the whole piece that fades from height `dark` to height `clear`.
    void Shadow(float dark, float clear, float strength) const;

private:
    void Append(const std::string& svg) const;
    void AppendTwice(const std::string& svg, bool both) const;

    Item& _item;
    PanelId _id;
    Vec2 _low, _high;
    /// The colour of seams and folds, laid on thinly.
    Color _deep;
};

}  // namespace Bake::Wardrobe

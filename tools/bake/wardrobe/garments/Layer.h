#pragma once

#include "bake/wardrobe/garments/Body.h"
#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Fabric.h"

namespace Bake::Wardrobe {

/// One garment on the upper body, such as a shirt or the jacket over it: its cut, its fit and its pattern pieces.
class Layer {
public:
    /// `beneath` counts the layers that are worn under this one.
    Layer(Item& target, const Body& wearer, const Recipe& from, int beneath);

    /// Adds the cloth, less what the regions of outer layers hide.
    void Sew(const std::vector<Region>& outer) const;
    const Region& Covers() const { return _region; }

    /// A point of the body, moved out to `lift` above this cloth.
    Vertex On(Vertex skin, float lift = 0) const;
    /// The same for the point seen from the front at `x`, `depth` below the neck seam.
    Vertex Front(float x, float depth, float lift = 0) const;
    /// How far the hem lies below the neck seam.
    float Length() const { return body.Neck() - _hem; }

    Item& item;
    const Body& body;
    const Recipe recipe;
    const Fabric fabric;
    const Piece front, back, sleeve;

    /// The neck opening: half its width, its depth in front and behind, and its shape (1 a V, 2 round, more square).
    struct Neckline {
        float width, depth, backDepth, shape;
    };
    const std::string neck;
    const Neckline neckline;
    /// Half the gap between the fronts of a garment that hangs open.
    const float gap;
    /// How far down the arm the sleeves go; 0 without any.
    const float sleeveLength;

private:
    float EaseAt(const Vertex& skin) const;
    Line NeckLine() const;
    Line ArmLine() const;
    Region Outline() const;
    void DrawFolds() const;
    void DrawBands() const;
    void SewFrills(const Mesh& cloth) const;

    bool _tucked;
    float _hem, _ease, _drape;
    Profile _sleeveEase;
    /// The lines along which a binding runs.
    Region _bound;
    Region _region;
};

/// Sew on what the layer's recipe asks for.
void AddCollar(const Layer& layer);
void AddDetails(const Layer& layer);

}  // namespace Bake::Wardrobe

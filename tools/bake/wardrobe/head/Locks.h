#pragma once

#include "bake/wardrobe/Item.h"

namespace Bake::Wardrobe {

/// One tapered lock of hair: a ridged blade with a dark underside.
struct Lock {
    /// A cross-section, in the skull's space.
    struct Station {
        Vec3 position{};
        /// The way the ridge faces.
        Vec3 up{};
        float halfWidth = 0;
        /// How far down the hair's drawing this is; see `DrawingLevel`.
        float level = 0;
        Weights weights = "Head";
        /// Below 1 in the trough of a wave.
        float light = 1;
    };

    /// Many and close together, from root to tip; the mesh keeps only as many as the curve needs.
    std::vector<Station> stations;
    /// The ridge's height, as a share of the half width.
    float thickness = 0.45f;
    /// More than 1 spends more triangles.
    float detail = 1;
    /// Multiplies the drawing, so that neighbours differ.
    float tone = 1;
    /// Which of the drawn locks it wears.
    int variant = 0;
    /// Above this height it lies on other hair and needs no underside.
    float coveredAbove = 1;

    /// `budget` scales the number of triangles, like `detail`.
    Mesh Build(float budget) const;
};

/// Lays the soft shadow of the locks that hang before the face on the forehead and the cheeks.
void AddFringeShadow(Item& item, const std::vector<Lock>& locks);

/// Where a point of the scalp, or of hair that hangs from it, lies in the hair's drawing: 0 at the crown and 1 at the
/// waist. So the highlight runs round the head as one band, whichever way the locks are combed.
float DrawingLevel(Vec3 point);
constexpr float kHighlightLevel = 0.2f;
/// Where a drawn lock lies across the drawing, from its one edge (-1) to its other (1).
float DrawingAcross(int variant, float across);

/// The colour deep in the hair. It grows warmer, where a plain shade would turn blond hair olive.
Color Deepen(Color color, float amount);

/// Draws the locks of the item's hair: roots, strands, the highlight, and the colour `tips` by the level `lowest`.
PanelId AddHairDrawing(Item& item, Color color, Color tips, float lowest);

}  // namespace Bake::Wardrobe

/*
 * Builds the collar that a recipe names and adds it to the garment's item. AddCollar reads the
 * style and colour and calls the matching builder. The builders place rows of points with Shoulder
 * on the cloth, with Stand beside the neck or with the layer itself, then turn them into strips
 * with Applique or into tubes with Loft and Sweep. Strip collars are laid out for the left half
 * only and mirrored by Pair at the end, while the turtle and the hood are built right round.
 */
#include "bake/wardrobe/garments/Layer.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

/// The point of the cloth at `angle`, `distance` down from the neck seam.
Vertex Shoulder(const Layer& layer, float angle, float distance, float lift) {
    // The distance is scaled by the doll's size here, so callers pass it unscaled; `lift` is used
    // as given. Below measures along the surface, so a collar keeps its width where the shoulder
    // is nearly level.
    return layer.On(layer.body.TorsoAt(angle, layer.body.Below(angle, distance * layer.body.Size())), lift);
}

/// A point beside the neck, `height` above its seam and `room` away from it.
Vertex Stand(const Layer& layer, float angle, float height, float room) {
    Vertex vertex = layer.body.TorsoAt(angle, layer.body.Neck());
    // A level normal pointing straight out at `angle` replaces the torso's own, so `room` moves
    // the point only sideways and `height` alone decides how high it ends up.
    vertex.normal = {std::sin(angle), 0, std::cos(angle)};
    vertex.position += vertex.normal * room + kUp * height;
    return vertex;
}

/// Two rows and a third that stands out between them, so that the piece clears the curve of the shoulder.
std::vector<Ring> Arched(const std::vector<Ring>& edges) {
    // Points are matched by index, so both rows need the same number of them. Each new point lies
    // halfway and then 3.5 mm out along its blended normal.
    Ring middle;
    for (size_t i = 0; i < edges[0].size(); ++i) {
        middle.push_back(Between(edges[0][i], edges[1][i], 0.5f));
        middle.back().position += middle.back().normal * 0.0035f;
    }
    return {edges[0], middle, edges[1]};
}

/// A flat collar with two rounded leaves.
Mesh Round(const Layer& layer, Color color) {
    // The angle of each cross line at the neck and at the edge, and how far out it goes.
    constexpr std::array<Vec3, 9> kLines{{{0.02f, 0.03f, 0.03f},
                                          {0.08f, 0.1f, 0.05f},
                                          {0.2f, 0.24f, 0.062f},
                                          {0.4f, 0.45f, 0.065f},
                                          {0.7f, 0.72f, 0.061f},
                                          {1.1f, 1.1f, 0.054f},
                                          {1.6f, 1.6f, 0.05f},
                                          {2.3f, 2.3f, 0.048f},
                                          {kPi, kPi, 0.044f}}};
    // Inner edge, middle and outer edge. The middle row takes the mean angle and distance of the
    // other two but the largest lift, 7 mm against 4 and 5, so the leaf bulges. For the line {0.4,
    // 0.45, 0.065} its angle is 0.425.
    std::vector<Ring> rows(3);
    for (Vec3 line : kLines) {
        // The inner edge starts 18 mm below the seam at the front and draws in to 6 mm toward the
        // side.
        float start = glm::mix(0.018f, 0.006f, Ease(0, 1.3f, line.x));
        rows[0].push_back(Shoulder(layer, line.x, start, 0.004f));
        rows[1].push_back(Shoulder(layer, (line.x + line.y) / 2, (start + line.z) / 2, 0.007f));
        rows[2].push_back(Shoulder(layer, line.y, line.z, 0.005f));
    }
    return Applique(rows, color).Pair();
}

/// A collar that stands at the neck and folds down into two points.
Mesh Shirt(const Layer& layer, Color color) {
    bool open = layer.neck == "v";
    std::vector<Ring> rows(2);
    for (float angle : {0.f, 0.55f, 1.1f, 1.7f, 2.4f, kPi}) {
        // The fold dips 12 mm below the neck seam at the front and rises to 22 mm above it at the
        // back.
        float height = Profile{{0, -0.012f}, {0.6f, 0.006f}, {1.5f, 0.019f}, {kPi, 0.022f}}(angle);
        // The angle is held at 0.04 or more, so the front end stays just off the middle line and
        // does not touch its mirror image.
        Vertex top = Stand(layer, std::max(angle, 0.04f), height, angle == 0 ? 0.011f : 0.007f);
        // On a V neck the first two points, at 0 and 0.55, leave the neck: one goes 50 mm down the
        // front and the other moves round to 0.8.
        if (open && angle < 1)
            top = angle == 0 ? layer.Front(0.016f, 0.05f, 0.004f) : Stand(layer, 0.8f, -0.002f, 0.009f);
        rows[0].push_back(top);
        float reach = Profile{{0, 0.062f}, {0.55f, 0.04f}, {1.1f, 0.028f}, {kPi, 0.018f}}(angle);
        // The outer row is squeezed toward the back, which puts the collar's point to the side of
        // the middle. With a closed neck, angle 0 lands at 0.34, 1.1 at about 1.32, and pi stays
        // at pi.
        rows[1].push_back(Shoulder(layer, glm::mix(open ? 0.55f : 0.34f, kPi, angle / kPi), reach, 0.006f));
    }
    return Applique(Arched(rows), color).Pair();
}

/// A tube round the neck, folded over if `rolled`.
Mesh Turtle(const Layer& layer, Color color, bool rolled) {
    std::vector<Ring> rings;
    float top = rolled ? 0.03f : 0.02f;
    // Each step is a height and a room: from inside the top edge, over it, down the outside, and
    // ending 12 mm below the seam so that the cloth covers the joint.
    for (Vec2 step :
         {Vec2(top, -0.002f), Vec2(top, 0.007f), Vec2(0.002f, rolled ? 0.013f : 0.008f), Vec2(-0.012f, 0.012f)}) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < 14; ++side) {
            float angle = 2 * kPi * side / 14;
            // The cosine tilts the tube: 5 mm lower at the front, 5 mm higher at the back.
            ring.push_back(Stand(layer, angle, step.x - 0.005f * std::cos(angle), step.y));
            // The ring below the seam is darkened, and a rolled collar also darkens every other
            // column, which reads as ribbing.
            ring.back().color = Shade(color, (step.x < 0 ? 0.8f : 0) + (rolled && side % 2 ? 0.12f : 0));
        }
    }
    return Loft(rings);
}

/// A band along the V of the neckline that widens over the shoulders into a square at the back, with a stripe.
Mesh Sailor(const Layer& layer, Color color) {
    const Body& body = layer.body;
    float size = body.Size(), depth = layer.neckline.depth, inner = layer.neckline.width - 0.004f,
          outer = 0.088f * size;
    // Distances down the back are scaled by size here, so the numbers passed in below are
    // unscaled.
    auto back = [&](float x, float down) { return layer.On(body.BackAt(x, body.Neck() - down * size), 0.007f); };
    std::vector<Ring> rows(4);
    for (int row = 0; row < 4; ++row) {
        // `t` runs from the neckline to the outer edge. At 0.75 the first point lies 3 mm from the
        // middle and 11 mm below the bottom of the V. The rows must stay equal in length and
        // order, since they are joined point by point.
        float t = std::array{0.f, 0.4f, 0.75f, 1.f}[row];
        rows[row] = {layer.Front(0.004f * t, depth + 0.02f * t - 0.004f, 0.005f),
                     layer.Front(glm::mix(0.5f * inner, 0.66f * outer, t), 0.55f * depth + 0.022f * t, 0.005f),
                     layer.Front(glm::mix(0.8f * inner, 0.93f * outer, t), 0.022f + 0.02f * t, 0.006f),
                     Shoulder(layer, kPi / 2, glm::mix(0.01f, 0.068f, t), 0.006f),
                     back(glm::mix(0.8f * inner, 0.96f * outer, t), 0.012f + 0.034f * t),
                     back(glm::mix(0.5f * inner, 0.9f * outer, t), 0.01f + 0.09f * t),
                     back(0, 0.008f + 0.092f * t)};
    }
    Mesh collar = Applique(rows, color);
    // The stripe follows the third row and is raised 1 mm more, or it would lie in the band's own
    // surface. It joins the collar before Pair, so it is mirrored too.
    Ring stripe = rows[2];
    for (Vertex& vertex : stripe) vertex.position += vertex.normal * 0.001f;
    return collar.Add(Sweep(stripe, {.width = 0.0028f, .flatness = 0.4f, .sides = 3}).Tint(kIvory).Outline(0)).Pair();
}

/// A hood that lies folded round the neck and down the back.
Mesh Hood(const Layer& layer, Color color) {
    Ring roll;
    for (float angle : Steps(0.05f, kPi, 7)) {
        roll.push_back(Shoulder(layer, angle, glm::mix(0.036f, 0.026f, Ease(0, 1.2f, angle)),
                                0.003f + 0.012f * Ease(0, 2, angle)));
    }
    // The 7 points of the left half become 13: indices 0 to 6 are taken as they are, and 7 to 12
    // run back from 5 to 0, mirrored. The point at the back is used once, so the sweep has no step
    // of zero length there.
    Ring whole;
    for (size_t i = 0; i < 2 * roll.size() - 1; ++i) {
        bool right = i >= roll.size();
        Vertex vertex = roll[right ? 2 * roll.size() - 2 - i : i];
        if (right) vertex = Mesh{{vertex}}.Mirrored().vertices[0];
        whole.push_back(vertex);
    }
    float size = layer.body.Size();
    Mesh hood = Sweep(
        whole,
        {.width = {{0, 0.005f}, {0.15f, 0.021f * size}, {0.5f, 0.026f * size}, {0.85f, 0.021f * size}, {1, 0.005f}},
         .flatness = 0.72f,
         .sides = 6});
    Mesh pouch = Ellipsoid(Vec3(0.068f, 0.062f, 0.024f) * size, 8, 4);
    // Widens the pouch toward its top and narrows it below: 31 mm above its centre the factor is
    // 1.124. Smooth follows because the shape has changed.
    pouch.Each([](Vertex& v) { v.position.x *= 1 + 4 * v.position.y; }).Smooth();
    pouch.Pin(layer.On(layer.body.BackAt(0, layer.body.Neck() - 0.07f * size), 0.004f));
    return hood.Tint(color).Add(pouch.Tint(Shade(color, 0.1f)));
}

/// A jacket's notched lapels, from the collar down to where the fronts meet.
Mesh Lapels(const Layer& layer, Color color) {
    float size = layer.body.Size(), depth = layer.neckline.depth, width = layer.neckline.width;
    // The neckline's half width at a given depth, on the curve x = width * (1 - (down /
    // depth)^shape)^(1 / shape). With width 0.06, depth 0.1 and shape 2, 0.06 down gives 0.048,
    // less 2 mm. The ratio is capped at 1, since a negative base would give no number.
    auto edge = [&](float down) {
        float x =
            width * std::pow(1 - std::pow(std::min(down / depth, 1.f), layer.neckline.shape), 1 / layer.neckline.shape);
        // The edge never comes closer to the middle than the jacket's gap, less the 2 mm.
        return std::max(x, layer.gap) - 0.002f;
    };
    std::vector<Ring> lapel(2), collar(2);
    for (float t : Steps(0, 1, 5)) {
        float down = glm::mix(0.056f * size, depth, t);
        lapel[0].push_back(layer.Front(edge(down), down, 0.005f));
        // The lapel narrows from 36 mm to 3 mm, slowly at first: at size 1 and t = 0.5 it is still
        // 22.8 mm wide.
        lapel[1].push_back(layer.Front(edge(down) + glm::mix(0.036f * size, 0.003f, t * (0.6f + 0.4f * t)),
                                       down + 0.004f * (1 - t), 0.004f));
    }
    // The collar's outer corner is 47 mm down and the lapel's is 60 mm down, at size 1. That
    // difference is the notch, so move these numbers together with the lapel's first row.
    collar[0].push_back(layer.Front(edge(0.056f * size), 0.056f * size, 0.005f));
    collar[1].push_back(layer.Front(edge(0.056f * size) + 0.031f * size, 0.047f * size, 0.005f));
    for (int side = 0; side < 2; ++side)
        collar[side].push_back(layer.Front(edge(0.028f * size) + 0.028f * side * size, 0.028f * size, 0.006f));
    // Behind the shoulder line the inner row stands up beside the neck while the outer one lies on
    // the cloth, so the collar folds over.
    for (float angle : {1.25f, 1.8f, 2.4f, kPi}) {
        collar[0].push_back(Stand(layer, angle, 0.012f * Ease(0.7f, 1.8f, angle), 0.013f));
        collar[1].push_back(Shoulder(layer, angle, glm::mix(0.044f, 0.024f, Ease(1.1f, kPi, angle)), 0.004f));
    }
    return Applique(lapel, color).Add(Applique(Arched(collar), color)).Pair();
}

}  // namespace

void AddCollar(const Layer& layer) {
    // "none" matches no branch below, so nothing is added. "stand" is the turtle without its roll.
    std::string style =
        layer.recipe.Choice("collar", {"none", "round", "shirt", "stand", "turtle", "sailor", "hood", "lapels"});
    Color color = layer.recipe.Tint("collarColor", layer.fabric.trim);
    auto add = [&](const Mesh& collar) { layer.item.Add(collar, layer.fabric.finish); };
    if (style == "round") add(Round(layer, color));
    if (style == "shirt") add(Shirt(layer, color));
    if (style == "stand" || style == "turtle") add(Turtle(layer, color, style == "turtle"));
    if (style == "sailor") add(Sailor(layer, color));
    if (style == "hood") add(Hood(layer, color));
    if (style == "lapels") add(Lapels(layer, color));
}

}  // namespace Bake::Wardrobe

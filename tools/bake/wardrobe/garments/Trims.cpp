/*
 * Builds the small trims that garments carry. The frill goes straight into an item, while the
 * button, the flat piece and the buckle come back as meshes for the caller to place and add. A
 * frill is a plain strip of two rows, and its scalloped edge comes from a panel that the item's
 * frills share.
 */
#include "bake/wardrobe/garments/Trims.h"

#include <algorithm>

#include "bake/wardrobe/garments/Cutting.h"

namespace Bake::Wardrobe {
namespace {

/// Half of one scallop, from the gather on the left to the crest on the right. All of an item's frills share it.
PanelId ScallopPanel(Item& item, bool lace) {
    std::string svg = R"(<path d="M-4-4H36V61Q6 61 0 46H-4z" fill="#fff" stroke="#B9A3B6" stroke-width="4"/>)"
                      R"(<path d="M0 0H13Q3 20 0 46z" fill="#DCCCDC"/>)";
    if (lace)
        svg +=
            R"(<g fill="#BBA6B9"><circle cx="32" cy="44" r="6"/><circle cx="14" cy="36" r="4"/><circle cx="32" cy="24" r="4"/></g>)";
    // The drawing itself is the key, so frills with and without lace get a panel each. Ids count
    // from 1: a match at index 0 gives id 1.
    auto same = std::find_if(item.panels.begin(), item.panels.end(), [&](const Panel& p) { return p.svg == svg; });
    return same == item.panels.end() ? item.AddPanel(32, 64, svg) : PanelId(same - item.panels.begin() + 1);
}

}  // namespace

void Frill::Sew(Item& item, const Ring& edge) const {
    if (edge.empty()) return;
    // Four columns make a wave, and the loop runs one past the last so that the strip closes on
    // its first column. As the count is a multiple of four, that column is a gather again.
    int count = 4 * waves;
    Ring seam = Resampled(edge, count), top, bottom;
    for (int i = 0; i <= count; ++i) {
        Vertex vertex = seam[i % count];
        Vec3 along = seam[(i + 2) % count].position - seam[(i + count - 2) % count].position;
        Vec3 onward = hang.value_or(glm::normalize(glm::cross(along, vertex.normal)));
        // The panel holds half a scallop, so u runs 0, 0.5, 1, 0.5 and mirrors it. With flare 0.45
        // and width 0.022, the lower edge stands off about 0.0045 further at a gather and 0.0119
        // at a crest.
        float crest = std::array{0.f, 0.75f, 1.f, 0.75f}[i % 4];
        vertex.uv = {std::array{0.f, 0.5f, 1.f, 0.5f}[i % 4], 0};
        vertex.position += vertex.normal * 0.002f;
        top.push_back(vertex);
        vertex.position += (onward + vertex.normal * flare * (0.45f + 0.75f * crest)) * width;
        vertex.uv.y = 1;
        bottom.push_back(vertex);
    }
    Mesh frill = Stitch({top, bottom});
    // The loop's direction decides which way the strip faces, so the sum of the dot products picks
    // the side that agrees with the cloth.
    float outward = 0;
    for (size_t i = 0; i < top.size(); ++i) outward += glm::dot(frill.vertices[i].normal, top[i].normal);
    if (outward < 0) frill.Flip();
    for (size_t i = 0; i < frill.vertices.size(); ++i) {
        frill.vertices[i].normal = glm::normalize(frill.vertices[i].normal + 1.5f * top[i % top.size()].normal);
    }
    item.Add(frill.Map(ScallopPanel(item, lace)).Tint(color),
             {.outline = 0, .alpha = Finish::Alpha::Cut, .doubleSided = true});
}

Mesh Button(float radius, Color color) {
    Mesh button = Lathe({{0, 0.6f * radius}, {radius, 0}}, 8).Turn(kLeft, 90).Outline(0);
    return button.Each(
        [&](Vertex& v) { v.color = v.position.z > 0.1f * radius ? Lighten(color, 0.3f) : Shade(color, 0.35f); });
}

Mesh Applique(std::vector<Ring> rows, Color color) {
    // A point 0.05 behind the average of the surface tells which way is out. The division takes
    // rows of equal length for granted.
    Vec3 inside{};
    for (const Ring& row : rows) {
        for (const Vertex& v : row) inside += (v.position - 0.05f * v.normal) / float(rows.size() * row.size());
    }
    Mesh piece = Sheet(std::move(rows)).FaceAwayFrom(inside).Map(PanelId::Plain).Tint(color).Outline(0.7f);
    piece.Each([](Vertex& v) { v.origin = v.position - 0.003f * v.normal; });
    return piece.Add(Hem(piece, color));
}

Mesh Buckle(Vec2 halfSize, Color color) {
    Path corners{{-halfSize.x, -halfSize.y, 0},
                 {halfSize.x, -halfSize.y, 0},
                 {halfSize.x, halfSize.y, 0},
                 {-halfSize.x, halfSize.y, 0}};
    return Sweep(corners, {.width = 0.003f, .sides = 3, .loop = true}).Tint(color).Outline(0);
}

}  // namespace Bake::Wardrobe

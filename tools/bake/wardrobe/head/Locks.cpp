/*
 * Turns locks of hair, given as stations from root to tip, into meshes, and draws the picture they
 * wear. Lock::Build picks the stations that matter, puts a ridged cross-section at each and joins
 * them with triangles. AddHairDrawing paints three variants side by side over a common ground, and
 * DrawingAcross and DrawingLevel say where a vertex falls in that picture, so the layout of the
 * drawing and these two must change together. AddFringeShadow uses the same stations to throw a
 * blurred shadow on the face.
 */
#include "bake/wardrobe/head/Locks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/wardrobe/head/Skull.h"

namespace Bake::Wardrobe {
namespace {

constexpr int kVariants = 3;
// Each variant has a column 80 wide, which makes the whole drawing 240 by 512.
constexpr int kLockWidth = 80, kDrawingHeight = 512;

/// The colour from root to tip, and the gradient that darkens each lock's edges.
constexpr std::string_view kGroundSvg = R"svg(
<linearGradient id="length" x2="0" y2="1">
  <stop stop-color="{roots}"/><stop offset=".1" stop-color="{color}"/>
  <stop offset="{band}" stop-color="{sheen}"/><stop offset=".3" stop-color="{color}"/>
  <stop offset="{tipsFrom}" stop-color="{color}"/><stop offset="{lowest}" stop-color="{tips}"/>
</linearGradient>
<linearGradient id="edges" x1=".5" spreadMethod="reflect">
  <stop offset=".28" stop-color="{edge}" stop-opacity="0"/><stop offset=".84" stop-color="{edge}" stop-opacity=".42"/>
  <stop offset=".92" stop-color="{edge}" stop-opacity=".8"/>
</linearGradient>
<rect width="{width}" height="{height}" fill="url(#length)"/>)svg";

/// Shapes dropped a little, blurred, and faded out toward the cheeks.
constexpr std::string_view kShadowSvg = R"svg(
<filter id="soft"><feGaussianBlur stdDeviation="1.6"/></filter>
<linearGradient id="fade" x2="0" y2="1"><stop offset=".7" stop-color="#fff"/><stop offset="1"/></linearGradient>
<mask id="mask"><rect width="256" height="160" fill="url(#fade)"/></mask>
<g mask="url(#mask)" opacity=".24">
  <g fill="#9C2428" filter="url(#soft)" transform="translate(9 13) scale(.95 1)">{}</g>
</g>)svg";

// Measured between the two neighbours, or from the station itself at either end. A lock needs at
// least two stations, and those compared must not coincide, or there is no direction to normalize.
Vec3 Heading(const std::vector<Lock::Station>& stations, size_t i) {
    return glm::normalize(stations[std::min(i + 1, stations.size() - 1)].position - stations[i ? i - 1 : 0].position);
}

/// The stations worth a ring: more where the lock bends or narrows, few where it hangs straight.
std::vector<size_t> Choose(const std::vector<Lock::Station>& stations, float detail) {
    // A running total of how much each station adds to the shape. A straight lock 0.4 long that
    // narrows by 0.03 costs 2 + 1 = 3. Bends count for more above y = 0, and widening costs
    // nothing.
    std::vector<float> cost = {0};
    for (size_t i = 1; i < stations.size(); ++i) {
        float bend = glm::distance(Heading(stations, i), Heading(stations, i - 1));
        float narrowing = std::max(0.0f, stations[i - 1].halfWidth - stations[i].halfWidth);
        float length = glm::distance(stations[i].position, stations[i - 1].position);
        cost.push_back(cost.back() + length / 0.2f + bend / (stations[i].position.y > 0 ? 0.38f : 0.6f) +
                       narrowing / 0.03f);
    }
    std::vector<size_t> chosen;
    // Equal shares of the cost, at least four of them. A cost of 3 at detail 2 gives seven, half a
    // unit apart.
    for (float share : Steps(0, cost.back(), std::max(3, int(std::lround(cost.back() * detail))) + 1)) {
        // Takes the first station that reaches the share. The small slack keeps rounding from
        // pushing the last share past the end.
        size_t i = std::lower_bound(cost.begin(), cost.end(), share - 1e-4f) - cost.begin();
        // Several shares can fall on one station, which is then taken once, so the indices keep
        // rising.
        if (chosen.empty() || i > chosen.back()) chosen.push_back(std::min(i, stations.size() - 1));
    }
    return chosen;
}

/// A thin leaf shape, upright, for strands and glints.
std::string Sliver(float x, float top, float bottom, float width, Color color, float opacity) {
    // A quadratic curve bulges half as far as its control point, so the two sides together are
    // `width` across at the middle.
    return fmt::format(R"(<path d="M{0} {1}Q{2} {3} {0} {4}Q{5} {3} {0} {1}Z" fill="{6}" opacity="{7}"/>)", x, top,
                       x + width, (top + bottom) / 2, bottom, x - width, Hex(color), opacity);
}

/// The same hue about `factor` times as bright; what would burn out turns it toward white instead.
Color Brighten(Color color, float factor) {
    // The gain stops where the strongest channel reaches 1. With a peak of 0.8 and a factor of
    // 1.42 it is 1.25, and the remaining 0.17 goes into whitening. The floor of 0.01 avoids
    // dividing by zero for black.
    float peak = std::max({color.r, color.g, color.b, 0.01f}), gain = std::min(factor, 1 / peak);
    return Lighten({color.r * gain, color.g * gain, color.b * gain, 1}, (factor - gain) * 0.9f);
}

Color Glint(Color color) {
    return Lighten(Brighten(color, 1.42f), 0.25f);
}

std::string DrawLock(int variant, Color color) {
    // Everything is drawn in the first column and moved to the variant's own at the end. The
    // gradient fits itself to this rectangle, so each lock is clear in the middle and dark at both
    // edges.
    std::string svg =
        fmt::format(R"svg(<rect width="{}" height="{}" fill="url(#edges)"/>)svg", kLockWidth, kDrawingHeight);
    // A fixed scatter between 0 and 1, so the same variant comes out the same each time. For i = 0
    // and variant 0 it is 3 * 0.618034 without its whole part, 0.854. Different offsets to `i`
    // keep the uses apart.
    auto chance = [&](int i) { return std::fmod(float(i * 7 + variant * 23 + 3) * 0.618034f, 1.0f); };
    for (int i = 0; i < 4; ++i) {
        // Strands start 120 apart and are 130 long, so they overlap slightly down the lock; each
        // variant shifts them by 30.
        float top = float(i) * 120 - 50 + 30 * float(variant);
        svg += Sliver(20 + 40 * chance(i), top, top + 130, 2.2f, Deepen(color, 1), 0.4f);
    }
    svg += Sliver(40, 215 + 25 * float(variant), 330 + 25 * float(variant), 16, Glint(color), 0.2f);
    float band = kHighlightLevel * kDrawingHeight;
    // The glints overlap, being 19 wide and 14 apart. Opacity on the group rather than on each one
    // keeps the overlaps from showing as brighter stripes.
    svg += R"(<g opacity=".72">)";
    for (int i = 0; i < 4; ++i) {
        // One glint in each variant reaches much further than the rest: the second in variants 0
        // and 2, the third in variant 1.
        float middle = band + 5 * (chance(i + 20) - 0.5f), reach = (i == 1 + variant % 2 ? 15 : 6) + 6 * chance(i + 40);
        svg += Sliver(19 + 14 * float(i), middle - reach, middle + reach, 19, Glint(color), 1);
    }
    svg += "</g>";
    return fmt::format(R"svg(<g transform="translate({})">{}</g>)svg", variant * kLockWidth, svg);
}

}  // namespace

Mesh Lock::Build(float budget) const {
    std::vector<Ring> top, underside;
    for (size_t i : Choose(stations, detail * budget)) {
        const Station& station = stations[i];
        Vec3 heading = Heading(stations, i);
        Vec3 side = glm::normalize(glm::cross(station.up, heading));
        // The station's `up` need not be square to the heading, as it is made so here, but it must
        // not run along it.
        Vec3 up = glm::cross(heading, side);
        float along = float(i) / float(stations.size() - 1);
        auto corner = [&](float across, float shade) {
            shade *= station.light;
            // With a half width of 0.02 and a thickness of 0.45 the ridge rises 0.0054 and the
            // edges drop 0.0036, together 0.009.
            float height = station.halfWidth * thickness * (across == 0 ? 0.6f : -0.4f);
            // Green falls faster than red and blue as the shade drops. The outline starts at
            // nothing at the root and stays at 0.4 or less high on the head, so the parting is not
            // filled with lines.
            return Vertex{.position = station.position + side * across * station.halfWidth + up * height,
                          .normal = glm::normalize(up + side * across * 0.75f),
                          .uv = {DrawingAcross(variant, across), station.level},
                          .color = {tone * shade, tone * shade * (0.8f + 0.2f * shade), tone * shade, 1},
                          .weights = station.weights,
                          .outline = Ease(0, 0.3f, along) * Ease(0.165f, 0.12f, station.position.y) * 0.6f +
                                     0.4f * Ease(0, 0.1f, along)};
        };
        top.push_back({corner(-1, 1), corner(0, 1), corner(1, 1)});
        // Once begun, the underside goes on to the tip even if the lock rises again, so its rows
        // stay unbroken. Its corners run the opposite way to the top's, which makes its triangles
        // face down.
        if (station.position.y < coveredAbove || !underside.empty())
            underside.push_back({corner(1, 0.84f), corner(-1, 0.84f)});
    }
    Mesh mesh;
    for (const std::vector<Ring>& rows : {top, underside}) {
        if (rows.empty()) continue;
        int first = int(mesh.vertices.size()), width = int(rows[0].size());
        for (const Ring& row : rows) mesh.vertices.insert(mesh.vertices.end(), row.begin(), row.end());
        for (int a = first; a + width < int(mesh.vertices.size()); ++a) {
            // The last vertex of a row has no neighbour to its right to form a cell with.
            if ((a - first) % width == width - 1) continue;
            // At a pointed tip the half width is 0 and the corners coincide. The triangle that
            // would use that edge has no area and is left out.
            auto apart = [&](int i) { return mesh.vertices[i].position != mesh.vertices[i + 1].position; };
            if (apart(a)) mesh.triangles.push_back({a, a + width, a + 1});
            if (apart(a + width)) mesh.triangles.push_back({a + 1, a + width, a + width + 1});
        }
    }
    return mesh;
}

void AddFringeShadow(Item& item, const std::vector<Lock>& locks) {
    constexpr Vec2 kCorner(-0.128f, 0.09f), kSize(0.256f, -0.16f);
    // One pixel is one millimetre and y runs down: the point (0, 0) lands at 128, 90 of the 256 by
    // 160 panel.
    auto pixel = [&](Vec3 point) { return (Vec2(point) - kCorner) / kMillimetre * Vec2(1, -1); };
    std::string shapes;
    for (const Lock& lock : locks) {
        std::string oneEdge, otherEdge;
        for (size_t i = 0; i < lock.stations.size(); i += 3) {
            const Lock::Station& station = lock.stations[i];
            // Stations at the side or back of the head cast nothing on the face.
            if (station.position.z < 0.04f) continue;
            Vec3 side = glm::normalize(glm::cross(station.up, Heading(lock.stations, i))) * station.halfWidth;
            Vec2 one = pixel(station.position + side), other = pixel(station.position - side);
            oneEdge += fmt::format("{:.1f},{:.1f} ", one.x, one.y);
            // This edge is written backwards, so that the polygon goes down one side of the lock
            // and returns up the other.
            otherEdge.insert(0, fmt::format("{:.1f},{:.1f} ", other.x, other.y));
        }
        if (!oneEdge.empty()) shapes += fmt::format(R"(<polygon points="{}{}"/>)", oneEdge, otherEdge);
    }
    // With no lock before the face, neither panel nor patch is made.
    if (shapes.empty()) return;
    PanelId panel = item.AddPanel(256, 160, fmt::format(kShadowSvg, shapes));
    Skull skull(item.doll);
    Mesh patch = skull.Patch(kCorner, kSize, {10, 4}, 0.0026f).Map(panel).Each([](Vertex& vertex) { vertex.skin = 1; });
    item.Add(patch, {.outline = 0, .alpha = Finish::Alpha::Blend, .order = 3, .shade = Color::White(), .rim = 0});
}

Color Deepen(Color color, float amount) {
    // At amount 1 a channel of 0.5 first falls to 0.379, then to 0.326 in red but 0.280 in green.
    // At amount 0 the colour is unchanged.
    auto channel = [&](float value, float loss) { return std::pow(value, 1 + 0.4f * amount) * (1 - loss * amount); };
    return {channel(color.r, 0.14f), channel(color.g, 0.26f), channel(color.b, 0.16f), 1};
}

float DrawingAcross(int variant, float across) {
    // The factor 0.48 instead of 0.5 stays 1.6 pixels inside the column, away from the next lock's
    // drawing. Variant 1 covers 0.34 to 0.66.
    return (float(variant % kVariants) + 0.5f + across * 0.48f) / kVariants;
}

float DrawingLevel(Vec3 point) {
    if (point.y < 0) return std::min(0.99f, 0.36f - point.y * 1.3f);
    // Both branches give 0.36 at y = 0, so the drawing runs on without a jump from the dome to the
    // hanging hair. The highlight at 0.2 lies about 49 degrees from the crown.
    return 0.01f + 0.35f * std::atan2(std::hypot(point.x, point.z), point.y) / (kPi / 2);
}

PanelId AddHairDrawing(Item& item, Color color, Color tips, float lowest) {
    using fmt::arg;
    // The tips' colour starts no higher than 0.31, just after the highlight's last stop at .3,
    // because gradient stops must not go backwards. A `lowest` of 0.9 starts it at 0.525.
    std::string svg = fmt::format(kGroundSvg, arg("roots", Hex(Deepen(color, 0.4f))), arg("color", Hex(color)),
                                  arg("sheen", Hex(Brighten(color, 1.15f))), arg("band", kHighlightLevel),
                                  arg("tips", Hex(tips)), arg("tipsFrom", std::max(0.31f, 0.12f + lowest * 0.45f)),
                                  arg("lowest", lowest), arg("edge", Hex(Deepen(color, 1.1f))),
                                  arg("width", kLockWidth * kVariants), arg("height", kDrawingHeight));
    // The locks come after the ground, which they paint over and whose edge gradient they refer
    // to.
    for (int variant = 0; variant < kVariants; ++variant) svg += DrawLock(variant, color);
    return item.AddPanel(kLockWidth * kVariants, kDrawingHeight, svg);
}

}  // namespace Bake::Wardrobe

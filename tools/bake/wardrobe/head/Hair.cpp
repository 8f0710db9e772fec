// A hair style is a cap and a list of `layers`, each a fan of locks combed over the scalp, hair gathered
// to one point, a tail, a braid, curls or spikes.

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/wardrobe/Catalogue.h"
#include "bake/wardrobe/head/Locks.h"
#include "bake/wardrobe/head/Skull.h"

namespace Bake::Wardrobe {
namespace {

constexpr int kStations = 64;
/// How far from the scalp hair reaches under a hat.
constexpr float kDepthUnderHat = 0.015f;

/// The hair's share of a doll's triangles, which the locks use up.
size_t TriangleShare() {
    return size_t(std::ranges::find(Categories(), "hair", &Category::name)->triangles);
}

/// Full from the root until `from`, then a leaf's curve to a point.
float Taper(float from, float t) {
    float u = Clamp01((t - from) / (1 - from));
    return 1 - std::pow(u, 1.9f);
}

/// The height at which the hair begins.
float Hairline(float azimuth) {
    static const Profile height{{0, 0.082f},    {30, 0.074f},   {52, 0.046f},  {66, 0.005f},
                                {76, -0.050f},  {84, -0.046f},  {92, -0.026f}, {104, -0.040f},
                                {120, -0.092f}, {150, -0.116f}, {180, -0.120f}};
    return height(std::abs(azimuth));
}

/// Locks start from the scalp, so without this the top of the hair would be flat.
float Fullness(Vec3 point) {
    return 0.008f * Ease(0.11f, 0.135f, point.y) + 0.009f * Ease(0.13f, 0.141f, point.y);
}

/// `count` points along `path`, evenly spaced.
Path Even(const Path& path, int count) {
    std::vector<float> lengths = {0};
    for (size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + glm::distance(path[i], path[i - 1]));
    Path even;
    for (float length : Steps(0, lengths.back(), count)) {
        size_t i = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, length) - lengths.begin();
        even.push_back(glm::mix(path[i - 1], path[i], (length - lengths[i - 1]) / (lengths[i] - lengths[i - 1])));
    }
    return even;
}

Vec3 Along(const Path& path, float t) {
    float place = Clamp01(t) * float(path.size() - 1);
    size_t i = std::min(size_t(place), path.size() - 2);
    return glm::mix(path[i], path[i + 1], place - float(i));
}

/// A path with two directions across it that do not twist.
struct Spine {
    explicit Spine(Path through) : points(std::move(through)) {
        Vec3 carried = glm::normalize(Vec3(0.01f, 0.3f, -1));
        for (size_t i = 0; i < points.size(); ++i) {
            Vec3 heading = glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0]);
            carried = glm::normalize(carried - heading * glm::dot(carried, heading));
            ups.push_back(carried);
            sides.push_back(glm::cross(heading, carried));
        }
    }

    Vec3 Round(float t, float turns) const {
        return Along(ups, t) * std::cos(2 * kPi * turns) + Along(sides, t) * std::sin(2 * kPi * turns);
    }

    Path points, ups, sides;
};

/// Builds one style, layer by layer, in the skull's space.
class Stylist {
public:
    explicit Stylist(Item& item) : _item(item), _skull(item.doll), _color(item.recipe.Tint("color")) {}

    void Style() {
        for (const Recipe& layer : _item.recipe.Records("layers")) {
            std::string kind = layer.Choice("kind", {"fan", "gather", "tail", "braid", "curls", "spikes"});
            std::string hat = layer.Choice("hat", {"either", "without", "with"});
            _into = hat == "either" ? &_always : hat == "with" ? &_hatted : &_bare;
            for (float side : layer.Flag("pair") ? std::vector<float>{1, -1} : std::vector<float>{1}) {
                _side = side;
                if (kind == "fan") Fan(layer);
                if (kind == "gather") Gather(layer);
                if (kind == "tail") Tail(layer);
                if (kind == "braid") Braid(layer);
                if (kind == "curls") Curls(layer);
                if (kind == "spikes") Spikes(layer);
            }
        }
        if (!_gathered || _item.recipe.Flag("shaved")) _always.plain.Add(Cap());
        AddFringeShadow(_item, _always.locks);
        Mesh bare = Build(_bare), hatted = Build(_hatted);
        float lowest = 0;
        for (const Vertex& vertex : bare.vertices) lowest = std::max(lowest, vertex.uv.y);
        PanelId drawing = AddHairDrawing(_item, _color, _item.recipe.Tint("tips", Lighten(_color, 0.14f)), lowest);
        bare.Map(drawing).Add(_always.plain).Add(_bare.plain);
        hatted.Map(drawing).Add(_always.plain).Add(_hatted.plain).Each([&](Vertex& vertex) { Press(vertex); });
        const Finish finish{.outline = 0.0019f, .shade = Rgb(0xDCBCC4), .outlineColor = Rgb(0x9A7078), .rim = 0.1f};
        _item.Add(_skull.Place(bare), finish, Variant::Without(kHatMark));
        _item.Add(_skull.Place(hatted), finish, Variant::With(kHatMark));
    }

private:
    /// What some of the layers have made.
    struct Pieces {
        std::vector<Lock> locks;
        /// What wears the hair's drawing, and what is only tinted.
        Mesh drawn, plain;
    };

    /// From -1 to 1, the same on every bake.
    float Chance() {
        _seed = _seed * 1664525u + 1013904223u;
        return float(_seed >> 8) / float(1 << 23) - 1;
    }

    void Add(Lock lock, float tone = 1) {
        lock.tone = tone * (0.975f + 0.025f * Chance());
        lock.variant = int(_into->locks.size());
        _into->locks.push_back(std::move(lock));
    }

    /// All that wears the drawing, `extra` included. The locks are as smooth as the triangles left over allow.
    Mesh Build(const Pieces& extra) const {
        size_t spent = size_t(_item.TriangleCount()) + _always.plain.triangles.size() + extra.plain.triangles.size();
        Mesh mesh;
        for (float budget = 2.8f; budget > 0.5f; budget *= 0.96f) {
            mesh = {};
            for (const Pieces* pieces : {&_always, &extra}) {
                mesh.Add(pieces->drawn);
                for (const Lock& lock : pieces->locks) mesh.Add(lock.Build(budget));
            }
            if (spent + mesh.triangles.size() <= TriangleShare()) break;
        }
        return mesh;
    }

    /// Flattens what a hat covers, keeping the order in which the locks lie.
    void Press(Vertex& vertex) const {
        constexpr Vec3 kHatAxis(0, 0.95f, -0.31f);
        float cover = Ease(-0.045f, 0.025f, glm::dot(vertex.position, kHatAxis));
        float reach = glm::length(vertex.position);
        float lift = reach - glm::length(_skull.Scalp(vertex.position, true));
        if (cover == 0 || lift <= 0) return;
        vertex.position *= 1 - cover * (lift - kDepthUnderHat * std::tanh(lift / kDepthUnderHat * 0.8f)) / reach;
    }

    /// Covers the scalp under the locks. With `shaved` it fades into the skin toward the hairline.
    Mesh Cap() const {
        const std::vector<float> azimuths = {-180, -150, -125, -104, -92, -84, -76, -66, -52, -28, 0,
                                             28,   52,   66,   76,   84,  92,  104, 125, 150, 180};
        bool shaved = _item.recipe.Flag("shaved");
        float depth = shaved ? 0.006f : 0.007f;
        std::vector<Ring> rows;
        for (float share : Steps(0, 1, shaved ? 12 : 7)) {
            Ring& row = rows.emplace_back();
            for (float azimuth : azimuths) {
                float edge = std::acos(Hairline(azimuth) / Skull::kCrown);
                Vec3 point = _skull.At(azimuth, Skull::kCrown * std::cos(edge * share));
                float bare = shaved ? 0.42f * Ease(0.0f, -0.13f, point.y) + 0.04f : 0;
                row.push_back({.position = point + glm::normalize(point) *
                                                       (share < 0.99f ? depth + Fullness(point) * (shaved ? 0.6f : 1.2f)
                                                                      : 0.003f),
                               .color = Engine::Lerp(Deepen(_color, 0.6f - 0.3f * Ease(0.11f, 0.135f, point.y)),
                                                     Color::White(), bare),
                               .weights = "Head",
                               .skin = std::min(1.0f, bare * 3),
                               .outline = shaved ? 1.0f : 0.0f});
            }
        }
        return Sheet(rows);
    }

    /// The curve through guide points (azimuth, level, lift). A level from 90 to 0 is the angle above the skull's
    /// middle, a negative one the millimetres below it; the lift is millimetres off the scalp.
    Path Comb(const Path& guide, bool hugs) const {
        Path places, lifts;
        for (Vec3 point : guide) {
            float y = point.y > 0 ? Skull::kCrown * std::sin(glm::radians(point.y)) : point.y * kMillimetre;
            Vec3 place = _skull.At(point.x * _side, std::max(y, 0.0f));
            places.push_back({place.x, y, place.z});
            lifts.push_back(Vec3(point.z * kMillimetre));
        }
        Path path;
        for (float t : Steps(0, 1, kStations * 2)) {
            Vec3 place = _skull.Scalp(SplineAt(places, t), hugs);
            path.push_back(place + Skull::Outward(place) * (SplineAt(lifts, t).x + Fullness(place)));
        }
        return Even(path, kStations);
    }

    /// The curve `across` (0 to 1) of the way from a fan's first guide to its last.
    Path FanCurve(const Recipe& layer, float across) const {
        std::vector<Path> guides;
        for (const char* key : {"from", "via", "to"}) {
            if (layer.Has(key)) guides.push_back(layer.Points(key));
            if (guides.empty() || guides.back().size() != guides[0].size()) layer.Fail("the guides differ in length");
        }
        Path guide = guides[0];
        for (size_t i = 0; i < guide.size() && guides.size() > 1; ++i) {
            Path choices;
            for (const Path& other : guides) choices.push_back(other[i]);
            guide[i] = SplineAt(choices, Clamp01(across));
        }
        return Comb(guide, layer.Flag("hug"));
    }

    /// Bones along `path` from the layer's `swing` on. Returns the weights at each share of the whole path.
    std::function<Weights(float)> Hang(const Recipe& layer, const Path& path) {
        if (!layer.Has("swing")) return [](float) { return Weights("Head"); };
        float start = layer.Number("swing");
        Path points;
        for (float t : Steps(start, 1, 4)) points.push_back(_skull.Place(Along(path, t)));
        Chain chain = _item.AddChain({.name = std::string("Hair") + char('A' + _item.chains.size()) + "_",
                                      .parent = "Head",
                                      .points = points,
                                      .colliders = {"HeadCollider", "BackCollider", "ShoulderCollider"},
                                      .stiffness = layer.Number("stiffness", 0.45f),
                                      .damping = 0.4f,
                                      .gravity = 0.25f,
                                      .radius = 0.012f,
                                      .maxAngle = 35});
        return [=](float t) { return t < start ? Weights("Head") : chain.WeightsAt((t - start) / (1 - start)); };
    }

    /// Locks side by side between guides, each as wide as its place allows; every other one lies on top.
    void Fan(const Recipe& layer) {
        int count = int(layer.Number("count", 1));
        float overlap = layer.Number("overlap", 1.45f), fixedWidth = layer.Number("width", 0) * kMillimetre;
        float taper = layer.Number("taper", 0.55f), ragged = layer.Number("ragged", 0.05f);
        float scatter = layer.Number("scatter", 0) * kMillimetre;
        float wave = layer.Number("wave", 0) * kMillimetre, waveLength = layer.Number("waveLength", 170) * kMillimetre;
        auto near = Hang(layer, FanCurve(layer, count > 3 ? 0.15f : 0.5f));
        auto far = count > 3 ? Hang(layer, FanCurve(layer, 0.85f)) : near;
        float backing = layer.Number("backing", 0);
        size_t first = _into->locks.size();
        for (int n = 0; n < count; ++n) {
            float across = (float(n) + 0.5f) / float(count), step = 0.5f / float(count);
            Path path = FanCurve(layer, across);
            Path before = FanCurve(layer, across - step), after = FanCurve(layer, across + step);
            float length = 1 - ragged * (float(n % 2) + 0.5f * std::abs(Chance())), phase = 0.2f * Chance();
            Vec2 stray = Vec2(Chance(), Chance()) * scatter;
            Lock lock{.thickness = layer.Number("thickness", 0.45f), .detail = layer.Number("detail", 1)};
            if (path.back().y < -0.1f) lock.coveredAbove = 0.075f;
            if (backing > 0 && n > 0) lock.coveredAbove = Along(path, backing * length).y + 0.03f;
            for (float t : Steps(0, 1, kStations)) {
                Vec3 point = Along(path, t * length), out = Skull::Outward(point);
                Vec3 heading = Along(path, t * length + 0.02f) - Along(path, t * length - 0.02f);
                Vec3 side = glm::normalize(glm::cross(out, heading));
                float room = std::abs(glm::dot(Along(after, t * length) - Along(before, t * length), side));
                float width = fixedWidth > 0 ? fixedWidth * (0.45f + 0.55f * Ease(0, 0.35f, t))
                                             : std::max(room * overlap, 0.012f);
                float swell = wave * Ease(-0.02f, -0.12f, point.y), angle = 2 * kPi * point.y / waveLength + phase;
                float sway = swell * std::sin(angle);
                // Locks that fall before the shoulders turn to lie flat on them.
                float forward = path.back().z > 0 ? 1.2f * Ease(-0.04f, -0.3f, point.y) : 0;
                float lift = (n % 2 ? 0.3f : -0.26f) * std::min(width / 2 * lock.thickness, 0.012f) * Ease(0, 0.15f, t);
                lock.stations.push_back(
                    {.position = point + out * (lift + sway + stray.y * t * t) +
                                 side * (sway * (path.back().z > 0 ? 0.8f * _side : 0.9f) + stray.x * t * t * t),
                     .up = glm::normalize(out + kFront * forward),
                     .halfWidth = width / 2 * Taper(taper, t),
                     .level = DrawingLevel(point),
                     .weights = near(t * length).Toward(far(t * length), Ease(0.15f, 0.85f, across)),
                     .light = 1 - std::min(swell * 6, 0.08f) * (1 + std::cos(angle))});
            }
            Add(lock, layer.Number("tone", 1) * (n % 2 || count < 3 ? 1 : 0.95f));
        }
        if (backing > 0) Back(std::span(_into->locks).subspan(first), backing);
    }

    /// A sheet under hanging locks, down to `share` of their length, so that no daylight shows between them.
    void Back(std::span<const Lock> locks, float share) {
        std::vector<Ring> rows;
        for (float t : Steps(0.3f, share, 8)) {
            Ring& row = rows.emplace_back();
            for (size_t n = 0; n < locks.size(); n += n + 2 < locks.size() ? 2 : 1) {
                const Lock::Station& station = locks[n].stations[size_t(t * (kStations - 1))];
                row.push_back({.position = station.position - station.up * (n % 2 ? 0.016f : 0.009f),
                               .uv = {DrawingAcross(0, n % 4 ? 0.8f : -0.8f), station.level},
                               .color = Rgb(0xD0C4D0),
                               .weights = station.weights,
                               .outline = 0});
            }
            Vertex middle = row.back();  // the halves of a pair meet
            middle.position.x = 0;
            row.push_back(middle);
        }
        _into->drawn.Add(Stitch(rows).TwoSided());
    }

    /// Where gathered hair has its roots: round the hairline, or for half of a pair round its side and up the parting.
    Path Roots(const Recipe& layer) const {
        bool parted = layer.Flag("pair");
        float above = layer.Number("above", -200) * kMillimetre;
        Path roots;
        for (float azimuth : Steps(parted ? 0 : -180, 180, 91)) {
            roots.push_back(_skull.At(azimuth * _side, std::max(Hairline(azimuth), above)));
        }
        if (!parted) return roots;
        float nape = std::asin(roots.back().y / Skull::kCrown), brow = kPi - std::asin(roots[0].y / Skull::kCrown);
        for (float angle : Steps(nape + 0.05f, brow, 40)) {
            Vec3 root = _skull.At(angle < kPi / 2 ? 180 : 0, Skull::kCrown * std::sin(angle));
            roots.push_back(root * 1.01f - kLeft * _side * 0.002f);  // the halves overlap a little
        }
        roots.push_back(roots.front());
        return roots;
    }

    /// Hair drawn tight from its roots to the point `to`: one ridged sheet that takes the place of the cap.
    void Gather(const Recipe& layer) {
        _gathered = true;
        int count = int(layer.Number("count"));
        Path roots = Even(Roots(layer), count * 2 + 1);
        Vec3 knot = glm::normalize(layer.Point("to") * Vec3(_side, 1, 1));
        const Profile lift{{0, 0.0025f}, {0.14f, 0.011f}, {0.5f, 0.016f}, {1, 0.012f}};
        Mesh sheet;
        for (int n = 0; n < count; ++n) {
            std::vector<Ring> rows;
            for (float t : {0.0f, 0.1f, 0.27f, 0.45f, 0.63f, 0.82f, 1.0f}) {
                Ring& row = rows.emplace_back();
                for (int across : {-1, 0, 1}) {
                    const int at = 2 * n + 1 + across;
                    Vec3 root = roots[at];
                    Vec3 way = glm::slerp(Quat(1, 0, 0, 0), Quat(glm::normalize(root), knot), t) * root;
                    for (int pass = 0; pass < 3; ++pass) {  // closes in on the scalp without leaving the arc
                        way = glm::normalize(way) * glm::length(_skull.Scalp(way, true));
                    }
                    float height = lift(t) * (across == 0 ? 1.12f : 0.9f) + Fullness(way) * 0.5f;
                    row.push_back({.position = way + glm::normalize(way) * height,
                                   .uv = {DrawingAcross(n, float(across)), 0.32f - 0.3f * t},
                                   .weights = "Head"});
                }
            }
            sheet.Add(Stitch(rows).FaceAwayFrom({}));
        }
        _into->drawn.Add(sheet.Each([](Vertex& vertex) { vertex.normal = glm::normalize(vertex.position); }));
    }

    /// The layer's `path`, which is in millimetres from the skull's middle.
    Path FreePath(const Recipe& layer) const {
        Path path = layer.Points("path");
        for (Vec3& point : path) point *= Vec3(_side, 1, 1) * kMillimetre;
        return Even(Spline(path, kStations), kStations);
    }

    /// The layer's `radius` list, spread evenly from 0 to 1.
    static Profile Radius(const Recipe& layer) {
        std::vector<float> radii = layer.Numbers("radius");
        if (radii.size() < 2) layer.Fail("radius needs at least two sizes");
        std::vector<Vec2> keys;
        for (float t : Steps(0, 1, int(radii.size()))) keys.emplace_back(t, radii[keys.size()] * kMillimetre);
        return Profile(keys);
    }

    /// A band of the colour `tie`, if the layer has one, round its spine at `tieAt`.
    void Tie(const Recipe& layer, const Spine& spine, const Profile& radius,
             const std::function<Weights(float)>& hang) {
        if (!layer.Has("tie")) return;
        float t = layer.Number("tieAt", 0.05f);
        Path loop;
        for (int i = 0; i < 10; ++i) {
            loop.push_back(Along(spine.points, t) + spine.Round(t, float(i) / 10) * (radius(t) + 0.003f));
        }
        _into->plain.Add(
            Sweep(loop, {.width = 0.009f, .sides = 4, .loop = true}).Tint(layer.Tint("tie")).Bind(hang(t)));
    }

    /// Locks gathered round a path. With a `twist` and a round `radius` it is a bun, or a ringlet.
    void Tail(const Recipe& layer) {
        Spine spine(FreePath(layer));
        Profile radius = Radius(layer);
        auto hang = Hang(layer, spine.points);
        int count = int(layer.Number("count", 7));
        float twist = layer.Number("twist", 0.15f) * _side, ragged = layer.Number("ragged", 0.1f);
        float taper = layer.Number("taper", 0.6f), scatter = layer.Number("scatter", 0) * kMillimetre;
        float overlap = layer.Number("overlap", 1.35f), reach = layer.Number("reach", 0.6f);
        for (int n = 0; n < count; ++n) {
            float length = 1 - ragged * (float(n % 2) + 0.5f + 0.5f * Chance()), stray = scatter * (1 + Chance());
            Lock lock{.thickness = count > 6 ? 0.75f : 0.5f, .detail = layer.Number("detail", 1)};
            for (float share : Steps(0, 1, kStations)) {
                float t = share * length;
                Vec3 out = spine.Round(t, float(n) / float(count) + twist * t);
                lock.stations.push_back(
                    {.position = Along(spine.points, t) + out * (radius(t) * 0.85f + stray * std::pow(share, 4.0f)),
                     .up = out,
                     .halfWidth = radius(t) * kPi / float(count) * overlap * Taper(taper, share),
                     .level = 0.07f + reach * t,
                     .weights = hang(t)});
            }
            Add(lock);
        }
        Tie(layer, spine, radius, hang);
    }

    /// Plump lobes that cross a path from either side in turn, and a tuft below the tie.
    void Braid(const Recipe& layer) {
        Spine spine(FreePath(layer));
        Profile radius = Radius(layer);
        auto hang = Hang(layer, spine.points);
        int count = int(layer.Number("count", 12));
        float end = layer.Number("tieAt"), pitch = end / float(count + 1);
        auto lobe = [&](float from, float to, float startsAt, float endsAt, float level) {
            Ring path;
            for (float share : Steps(0, 1, 5)) {
                float t = glm::mix(from, to, share);
                Vec3 aside = Along(spine.sides, t) * radius(t) * glm::mix(startsAt, endsAt, share * share);
                path.push_back(
                    {.position = Along(spine.points, t) + aside, .normal = Along(spine.ups, t), .weights = hang(t)});
            }
            float plump = radius(from) * 0.68f;
            Mesh mesh =
                Sweep(path, {.width = {{0, 0}, {0.25f, plump * 0.9f}, {0.55f, plump}, {1, 0}}, .flatness = 1.1f});
            _into->drawn.Add(mesh.Each([&](Vertex& vertex) {
                vertex.uv = {vertex.uv.x, level + vertex.uv.y * 0.25f};
            }));
        };
        for (int n = 0; n < count; ++n) {
            float side = n % 2 ? 1 : -1;
            lobe(pitch * float(n - 1), pitch * (float(n) + 2.4f), side * 0.72f, -side * 0.35f, 0.1f);
        }
        for (float spread : {-0.9f, 0.0f, 0.9f})
            lobe(end - 0.02f, 1 - 0.03f * std::abs(spread), spread * 0.2f, spread, 0.35f);
        Tie(layer, spine, Profile(radius(end) * 0.45f), hang);
    }

    /// Spots spread evenly over an egg shape, less those that would hide the face or lie inside the skull.
    Ring Scatter(const Recipe& layer) const {
        Vec3 centre = layer.Point("centre") * Vec3(_side, 1, 1) * kMillimetre,
             radii = layer.Point("radii") * kMillimetre;
        Ring spots;
        float nape = layer.Number("nape", -200) * kMillimetre;
        int count = int(layer.Number("count"));
        for (int n = 0; n < count; ++n) {
            float y = 1 - 2 * (float(n) + 0.5f) / float(count), angle = float(n) * 2.399963f;
            Vec3 out(std::sqrt(1 - y * y) * std::cos(angle), y, std::sqrt(1 - y * y) * std::sin(angle));
            Vec3 place = centre + out * radii;
            float hairline = glm::mix(nape, 0.068f, Ease(-0.06f, 0.09f, place.z));
            if (place.y > hairline && glm::length(place) > 0.122f) spots.push_back({.position = place, .normal = out});
        }
        return spots;
    }

    /// Tufts that stand out from the head and bend the way of `sweep`.
    void Spikes(const Recipe& layer) {
        float size = layer.Number("size") * kMillimetre;
        for (const Vertex& spot : Scatter(layer)) {
            float length = layer.Number("length") * kMillimetre * (1 + 0.2f * Chance());
            Vec3 sweep = layer.Point("sweep") + Vec3(Chance(), Chance(), Chance()) * 0.2f;
            Path path;
            for (float t : Steps(0, 1, 4))
                path.push_back(spot.position + (spot.normal + sweep * t) * (t - 0.15f) * length);
            Mesh tuft = Sweep(path, {.width = {{0, size}, {0.33f, size * 0.9f}, {0.67f, size * 0.52f}, {1, 0}},
                                     .flatness = 0.6f,
                                     .sides = 5,
                                     .up = spot.normal - sweep});
            _into->drawn.Add(tuft.Bind("Head").Each([&](Vertex& vertex) {
                vertex.uv = {vertex.uv.x * 2 / 3, 0.02f + 0.15f * vertex.uv.y};
                vertex.normal = glm::normalize(vertex.normal + spot.normal * 0.5f);
            }));
        }
    }

    /// Tight curls, lit on top and dark between them.
    void Curls(const Recipe& layer) {
        float size = layer.Number("size") * kMillimetre;
        for (const Vertex& spot : Scatter(layer)) {
            float radius = size * (1 + 0.15f * Chance()), tone = 0.92f + 0.08f * Chance();
            Mesh curl = Lathe({{0, radius * 0.8f},
                               {radius * 0.68f, radius * 0.55f},
                               {radius, -radius * 0.1f},
                               {radius * 0.7f, -radius * 0.8f}},
                              6);
            curl.Each([&](Vertex& vertex) {
                Vec3 at = vertex.position / radius;
                float shade = tone * glm::mix(0.72f, 1.0f, Ease(-0.4f, 0.6f, at.y));
                vertex.uv = {0.5f + at.x * 0.16f,
                             (std::abs(spot.normal.y - 0.5f) < 0.3f ? 0.25f : 0.36f) + at.z * 0.07f};
                vertex.color = {shade, shade, shade, 1};
                vertex.normal = glm::normalize(vertex.normal + kUp * 0.5f);
            });
            _into->drawn.Add(
                curl.Turn(Facing(Vec3(0.3f * Chance(), -1, 0.01f), spot.normal)).Move(spot.position).Bind("Head"));
        }
    }

    Item& _item;
    Skull _skull;
    Color _color;
    Pieces _always, _bare, _hatted;
    Pieces* _into = &_always;
    /// -1 while the mirrored half of a pair is made.
    float _side = 1;

    bool _gathered = false;
    uint32_t _seed = 7;
};

const Shape kHair("hair", [](Item& item) { Stylist(item).Style(); });

}  // namespace
}  // namespace Bake::Wardrobe

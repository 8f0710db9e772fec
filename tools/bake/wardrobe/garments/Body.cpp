/*
 * Turns the measurement tables of a doll's description into a body surface that can be sampled and
 * meshed. The constructor makes curves from the table columns; TorsoAt, ArmAt and LegAt read them
 * and return vertices with position, normal and bone weights. HalfRing and LegRing gather such
 * points into rings, from which Upper, Lower, Hands and Foot build their meshes. Limbs are worked
 * out for the left side; Foot returns just that one, while the other three mirror theirs.
 * Neighbouring meshes must repeat the same points and normals at neck, wrist and ankle, or the
 * joints would show.
 */
#include "bake/wardrobe/garments/Body.h"

#include <algorithm>

#include "bake/wardrobe/kit/Paint.h"

namespace Bake::Wardrobe {
namespace {

constexpr int kArmSides = 12, kLegSides = 16;

// Column 0 of a table is the key, a height or a distance along the arm, and `column` holds the
// values over it.
Profile Column(const std::vector<std::vector<float>>& rows, int column) {
    std::vector<Vec2> keys;
    keys.reserve(rows.size());
    for (const auto& row : rows) keys.emplace_back(row[0], row[column]);
    return Profile(keys);
}

/// A point of the curve between a circle (`squareness` 2) and a square.
Vec2 Rounded(float angle, float squareness) {
    // The exponent 2 / squareness is 1 for a circle. With squareness 4, 45 degrees gives 0.84 on
    // both axes in place of 0.71, which pushes the corners out. The cutoff matters because sin(pi)
    // is not quite 0 as a float, and a root would enlarge that error.
    auto bend = [&](float x) {
        return std::abs(x) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(x), 2 / squareness), x);
    };
    return {bend(std::sin(angle)), bend(std::cos(angle))};
}

// `origin` keeps the point on the skin when `position` is lifted later.
Vertex At(Vec3 point, Weights weights) {
    return {.position = point, .weights = std::move(weights), .origin = point};
}

/// The vertices `first` to `last` of each row as one piece of the pattern, measured along the row from `anchor`.
Mesh Piece(const std::vector<Ring>& rows, int first, int last, int anchor, float top, PanelId panel) {
    std::vector<Ring> cut;
    for (const Ring& row : rows) {
        // Wraps round the ring, so a leg piece can start at column -2, which is 14 of 16.
        auto vertex = [&](int column) { return row[(column + row.size()) % row.size()]; };
        Ring& piece = cut.emplace_back();
        float along = 0;
        for (int column = first; column <= last; ++column) {
            piece.push_back(vertex(column));
            if (column > first) along += glm::distance(vertex(column).position, vertex(column - 1).position);
            piece.back().uv = {along, top - vertex(column).position.y};
        }
        // Front pieces run from the centre or inner side outward, so u grows with x; back pieces
        // run the other way and need -1.
        float atAnchor = piece[anchor - first].uv.x, direction = first < 6 ? 1 : -1;
        // Shifts the row so that the anchor's u is its own x times 1000. Other columns lie at
        // their true distance from it along the surface, so cloth patterns are not squeezed where
        // the body curves.
        for (Vertex& v : piece)
            v.uv = 1000.f * Vec2(vertex(anchor).position.x + direction * (v.uv.x - atAnchor), v.uv.y);
    }
    return Stitch(cut).Map(panel);
}

}  // namespace

// Members are initialised in the order the class declares them, so the tables must be declared
// before the curves, and `_shoulder` before `_armAxis`. The number given to Rows covers the
// highest column read from that table.
Body::Body(const Doll& doll)
    : _doll(doll),
      _torso(doll.Description().Rows("torso", 6)),
      _arm(doll.Description().Rows("arm", 3)),
      _leg(doll.Description().Rows("leg", 5)),
      _foot(doll.Description().Rows("foot", 4)),
      _width(Column(_torso, 1)),
      _front(Column(_torso, 2)),
      _back(Column(_torso, 3)),
      _squareness(Column(_torso, 4)),
      _bust(Column(_torso, 5)),
      _armOut(Column(_arm, 1)),
      _armFront(Column(_arm, 2)),
      _legMiddle(Column(_leg, 1)),
      _legWidth(Column(_leg, 2)),
      _legFront(Column(_leg, 3)),
      _legBack(Column(_leg, 4)),
      _shoulder(doll.At("UpperArmL")),
      _armAxis(glm::normalize(doll.At("HandL") - _shoulder)),
      _size(doll.Description().Number("size")) {}

Vec3 Body::TorsoPoint(float angle, float y) const {
    Vec2 unit = Rounded(angle, _squareness(y));
    float x = unit.x * _width(y);
    float z = glm::mix(_back(y), _front(y), (unit.y + 1) / 2);
    // The bust is fullest at 0.4 of the half width and fades to 0 at the side, so the front half
    // joins the back without a step.
    float fullness = Profile{{0, 0.8f}, {0.4f, 1}, {0.7f, 0.7f}, {1, 0}}(std::abs(unit.x));
    return {x, y, unit.y > 0 ? z + _bust(y) * fullness : z};
}

Vertex Body::TorsoAt(float angle, float y) const {
    Vec3 point = TorsoPoint(angle, y);
    // Near the neck both samples for the slope move down, so that neither is taken above the last
    // measured height.
    float middle = std::min(y, Neck() - 0.008f);
    Vec3 across = TorsoPoint(angle + 0.1f, y) - TorsoPoint(angle - 0.1f, y);
    Vec3 up = TorsoPoint(angle, middle + 0.008f) - TorsoPoint(angle, middle - 0.008f);
    Vertex vertex = At(point, TorsoWeights(point));
    // `across` runs with growing angle, which is toward +x at the front, so this order of the
    // cross product points outward.
    vertex.normal = glm::normalize(glm::cross(across, up));
    return vertex;
}

Vertex Body::FrontAt(float x, float y) const {
    float share = std::min(std::abs(x) / _width(y), 1.f);
    // Reverses the bend in Rounded to find the angle for a given x. On a round section half the
    // width gives asin(0.5), 30 degrees. An x beyond the body is clamped to its side.
    return TorsoAt(std::copysign(std::asin(std::pow(share, _squareness(y) / 2)), x), y);
}

Vertex Body::BackAt(float x, float y) const {
    float share = std::min(std::abs(x) / _width(y), 1.f);
    // pi minus the angle keeps x and swaps front for back.
    return TorsoAt(kPi - std::copysign(std::asin(std::pow(share, _squareness(y) / 2)), x), y);
}

float Body::Below(float angle, float distance) const {
    constexpr float kStep = 0.001f;
    float y = Neck();
    for (;; y -= kStep) {
        // Measures along the skin and not straight down. A step is at least kStep long, so the
        // remaining distance shrinks each time and the loop ends. The last step is divided: 0.0125
        // down a vertical wall takes twelve whole steps and half of another.
        float step = glm::distance(TorsoPoint(angle, y), TorsoPoint(angle, y - kStep));
        if (step >= distance) return y - kStep * distance / step;
        distance -= step;
    }
}

Vec3 Body::AlongArm(float distance, float outward, float forward) const {
    // The outward direction is the arm's axis turned a quarter in the x-y plane: up for an arm
    // held sideways, away from the body for one that hangs.
    return _shoulder + _armAxis * distance + Vec3(-_armAxis.y, _armAxis.x, 0) * outward + kFront * forward;
}

Vertex Body::ArmAt(float angle, float reach) const {
    float distance = reach * ArmLength(), elbow = glm::distance(_doll.At("LowerArmL"), _shoulder);
    // The armpit stays behind when the arm is raised, which keeps the shoulder from pinching.
    float carried = 0.7f + 0.24f * std::cos(angle);
    // Angle 0 is the outer or upper side and pi the armpit; positive angles lie in front.
    Vec3 point = AlongArm(distance, _armOut(distance) * std::cos(angle), _armFront(distance) * std::sin(angle));
    Vertex vertex = At(point, Weights("ShoulderL")
                                  .Toward("UpperArmL", glm::mix(carried, 1.f, Ease(0.02f, 0.1f, distance)))
                                  .Toward("LowerArmL", Ease(elbow - 0.04f, elbow + 0.04f, distance))
                                  .Toward("HandL", 0.5f * Ease(0.88f, 1, reach)));
    vertex.normal = glm::normalize(point - AlongArm(distance, 0, 0));
    vertex.reach = reach;
    vertex.uv = {angle * 34, distance * 1000};
    return vertex;
}

Vertex Body::LegAt(float angle, float y) const {
    Vec3 outward(std::sin(angle), 0, std::cos(angle));
    // `outward.z` from -1 to 1 picks the depth between the back and the front curve.
    Vec3 point(_legMiddle(y) + _legWidth(y) * outward.x, y, glm::mix(_legBack(y), _legFront(y), (outward.z + 1) / 2));
    Vertex vertex = At(point, LegWeights(point));
    vertex.normal = outward;
    return vertex;
}

Weights Body::TorsoWeights(Vec3 point) const {
    float spine = _doll.At("Spine").y, chest = _doll.At("Chest").y, hip = _doll.At("UpperLegL").y;
    // Folds the right side onto the left, so the shoulder is worked out once and mirrored for
    // negative x.
    Vec3 left(std::abs(point.x), point.y, point.z);
    Weights shoulder =
        Weights("ShoulderL")
            .Toward("UpperArmL", 0.3f * Ease(0.06f * _size, 0.03f * _size, glm::distance(left, _shoulder)));
    float onShoulder =
        Ease(0.35f, 0.85f, left.x / _shoulder.x) * Ease(_shoulder.y - 0.08f, _shoulder.y - 0.01f, point.y);
    // Each Toward blends over the result so far, so later bones win where their ranges overlap.
    // The thighs come last, and pass from right to left within 0.03 of the centre.
    return Weights("Hips")
        .Toward("Spine", Ease(spine - 0.07f, spine + 0.03f, point.y))
        .Toward("Chest", Ease(spine + 0.01f, chest + 0.03f, point.y))
        .Toward(point.x < 0 ? shoulder.Mirrored() : shoulder, onShoulder)
        .Toward("Neck", 0.6f * Ease(Neck() - 0.025f, Neck(), point.y))
        .Toward(Weights("UpperLegR").Toward("UpperLegL", Ease(-0.03f, 0.03f, point.x)),
                Ease(hip + 0.06f, hip - 0.1f, point.y));
}

Weights Body::LegWeights(Vec3 point) const {
    float hip = _doll.At("UpperLegL").y, knee = _doll.At("LowerLegL").y, toes = _doll.At("ToesL").z;
    return Weights("Hips")
        .Toward("UpperLegL", Ease(hip + 0.06f, hip - 0.1f, point.y))
        .Toward("LowerLegL", Ease(knee + 0.06f, knee - 0.06f, point.y))
        .Toward("FootL", Ease(Ankle(), Ankle() - 0.06f, point.y))
        .Toward("ToesL", Ease(toes - 0.015f, toes + 0.025f, point.z));
}

float Body::Hollow(Vec3 point) const {
    if (point.y >= Chest()) return 0;
    float frontness = Ease(0.02f, 0.055f, point.z);
    // How far the body lies inside the chest line at this height, 0 where it is wider. A half
    // width of 0.15 at the chest and 0.12 here gives 0.024 at the side.
    float side = std::max(_width(Chest()) - _width(point.y), 0.f) * 0.8f;
    float front = _front(Chest()) + 0.85f * _bust(Chest()) - _front(point.y) - 0.85f * _bust(point.y);
    return glm::mix(side, std::max(front * 0.8f, 0.f), frontness);
}

Vertex Body::Level(Vec3 point, float y) const {
    // Keeps the share of the width: x 0.06 where the half width is 0.12 becomes 0.05 where it is
    // 0.10. The depth then decides between front and back.
    float x = point.x / _width(point.y) * _width(y);
    return 2 * point.z > _front(point.y) + _back(point.y) ? FrontAt(x, y) : BackAt(x, y);
}

float Body::Envelope(float y) const {
    // Widens from 0.02 below the waist. Another 0.1 down it is 0.025 for a female doll and 0.012
    // otherwise.
    return 0.008f + std::max(Waist() - 0.02f - y, 0.f) * (_doll.IsFemale() ? 0.17f : 0.04f);
}

Ring Body::HalfRing(int row) const {
    Ring seam = row == 0 ? _doll.NeckRing() : Ring(), ring;
    for (int column = 0; column <= 12; ++column) {
        // The armhole's corners are drawn in, which rounds it.
        bool corner = column == kHoleFront || column == kHoleBack;
        float shift = !corner ? 0 : row == kHoleTop ? -0.004f : row == kHoleBottom ? 0.006f : 0;
        // The 13 columns share nine points of the 16-point neck ring: column 0 takes 8, columns 1
        // and 2 take 9, and 12 comes round to 0. Using these exact points closes the body against
        // the neck.
        Vec3 point = row == 0 ? seam[(8 + (column * 2 + 1) / 3) % 16].position
                              : TorsoPoint(kPi * column / 12, _torso[row][0] + shift);
        // Puts the centre line at exactly 0, so that it meets its mirror image.
        if (column % 12 == 0) point.x = 0;
        ring.push_back(At(point, row == 0 ? seam[0].weights : TorsoWeights(point)));
    }
    return ring;
}

Mesh Body::Arm(const std::vector<Ring>& torso) const {
    // Round the armhole from the armpit, over the back, the top and the front.
    constexpr std::array<std::array<int, 2>, kArmSides + 1> kHole{
        {{5, 6}, {5, 7}, {5, 8}, {4, 8}, {3, 8}, {3, 7}, {3, 6}, {3, 5}, {3, 4}, {4, 4}, {5, 4}, {5, 5}, {5, 6}}};
    // Two rings between the armhole and the arm lie on the ball of the shoulder.
    constexpr int kFirst = 3;
    std::vector<Ring> rows(_arm.size() + kFirst);
    for (int side = 0; side <= kArmSides; ++side) {
        // From -pi at the armpit over the back to 0 at the top, in step with `kHole`, whose rows
        // and columns must trace the rim of the block Upper cuts out.
        float angle = 2 * kPi * side / kArmSides - kPi, height = (std::cos(angle) + 1) / 2;
        for (size_t i = 0; i < _arm.size(); ++i) rows[i + kFirst].push_back(ArmAt(angle, _arm[i][0] / ArmLength()));
        const Vertex& arm = rows[kFirst].back();
        Vertex hole = torso[kHole[side][0]][kHole[side][1]];
        // The sleeve pattern rises 15 above the arm at the armpit and 65 at the top, which gives
        // it a rounded head.
        hole.uv = {arm.uv.x, arm.uv.y - 15 - 50 * height};
        for (int row = 0; row < kFirst; ++row) {
            float t = float(row) / kFirst;
            Vertex cap = Between(hole, arm, t);
            // t * (1 - t) is 0 at the armhole, so that rim stays on the torso, and 2/9 on both cap
            // rings. The bulge fades out toward the armpit.
            Vec3 bulge = glm::normalize(cap.position - _shoulder) * 0.032f * t * (1 - t);
            cap.origin = cap.position += bulge * Ease(0.15f, 0.9f, height);
            rows[row].push_back(cap);
        }
    }
    return Stitch(rows).Flip();
}

Mesh Body::Upper(Pieces pieces) const {
    std::vector<Ring> rows;
    for (int row = 0; row <= kHipRow; ++row) rows.push_back(HalfRing(row));
    Mesh torso = Piece(rows, 0, 6, 0, Neck(), pieces.front).Add(Piece(rows, 6, 12, 12, Neck(), pieces.back));
    // Opens the armholes by dropping triangles whose corners all lie in the block. It decodes row
    // and column from the vertex number, seven to a row with the back piece after the front, so it
    // must run before anything else is joined on.
    std::erase_if(torso.triangles, [&](const std::array<int, 3>& triangle) {
        return std::all_of(triangle.begin(), triangle.end(), [&](int corner) {
            int perPiece = 7 * int(rows.size()), row = corner % perPiece / 7,
                column = corner % 7 + corner / perPiece * 6;
            return row >= kHoleTop && row <= kHoleBottom && column >= kHoleFront && column <= kHoleBack;
        });
    });
    // The right half gets negative u, so both halves lie side by side on the panels and meet at 0.
    Mesh upper = torso.Mirrored().Each([](Vertex& v) { v.uv.x = -v.uv.x; });
    upper.Add(torso).Add(Arm(rows).Map(pieces.sleeve).Pair()).Smooth();
    Ring seam = _doll.NeckRing();
    return upper.Each([&](Vertex& v) {
        // What faces down is a little darker, which keeps the figure round in the flat front light.
        v.color =
            Engine::Lerp(Color::White(), Rgb(0xF2E2E4), Ease(-0.1f, -0.6f, v.normal.y) * Ease(0.9f, 0.6f, v.reach));
        // Takes over the normals of the neck ring, which hides the seam. This has to follow
        // Smooth, which would replace them.
        for (const Vertex& shared : seam) {
            if (glm::distance(shared.position, v.position) < 1e-4f) v.normal = shared.normal;
        }
    });
}

Ring Body::LegRing(float y) const {
    Ring ring;
    // Starts two columns before the front, so 2 is the front, 6 the outer side, 10 the back and 14
    // the inner side.
    for (int column = 0; column < kLegSides; ++column) ring.push_back(LegAt(2 * kPi * (column - 2) / kLegSides, y));
    return ring;
}

Mesh Body::Lower(Pieces pieces) const {
    std::vector<Ring> hips;
    for (int row = kWaistRow; row < int(_torso.size()); ++row) hips.push_back(HalfRing(row));
    std::vector<Ring> leg{hips.back()};
    Vec3 front = hips.back().front().position, back = hips.back().back().position;
    // Three points under the crotch, from back to front, turn the 13 of the half ring into the 16
    // a leg ring needs. The middle one dips by 0.022, the others by about 0.017.
    for (float t : {0.2f, 0.5f, 0.8f}) {
        Vec3 crotch = glm::mix(back, front, t) - kUp * 0.022f * std::sqrt(std::sin(kPi * t));
        leg[0].push_back(At(crotch, TorsoWeights(crotch)));
    }
    for (const auto& section : _leg) leg.push_back(LegRing(section[0]));
    Mesh lower = Piece(hips, 0, 6, 2, Waist(), pieces.front).Add(Piece(hips, 6, 12, 10, Waist(), pieces.back));
    // The same anchors and top as the hip pieces, so the pattern coordinates agree along the row
    // they share.
    lower.Add(Piece(leg, -2, 6, 2, Waist(), pieces.front)).Add(Piece(leg, 6, 14, 10, Waist(), pieces.back));
    return lower.Pair().Smooth().Each([&](Vertex& v) {
        if (v.position.y == Ankle()) v.normal = glm::normalize(v.normal * Vec3(1, 0, 1));
    });
}

Mesh Body::Finger(const Path& joints, float radius, const std::array<const char*, 2>& bones) const {
    Ring path;
    // The last two samples lie close together, which rounds the tip as the width falls to 0.
    for (float t : {0.f, 0.36f, 0.62f, 0.94f, 1.f}) {
        Vec3 local = SplineAt(joints, t) * _size;
        path.push_back(At(AlongArm(ArmLength() + local.x, local.y, local.z),
                          Weights("HandL").Toward(bones[0], Ease(0, 0.35f, t)).Toward(bones[1], Ease(0.35f, 0.7f, t))));
    }
    radius *= _size;
    return Sweep(path, {.width = {{0, radius}, {0.5f, 0.92f * radius}, {0.75f, 0.72f * radius}, {1, 0}}, .sides = 5})
        .Outline(0.55f);
}

Mesh Body::Hands() const {
    // Distance from the wrist, half thickness and half width.
    constexpr std::array<Vec3, 3> kPalm{
        {{0.020f, 0.012f, 0.022f}, {0.054f, 0.0095f, 0.028f}, {0.067f, 0.001f, 0.023f}}};
    std::vector<Ring> rings(kPalm.size() + 1);
    for (int side = 0; side < kArmSides; ++side) {
        float angle = 2 * kPi * side / kArmSides - kPi;
        rings[0].push_back(ArmAt(angle, 1));
        for (size_t i = 0; i < kPalm.size(); ++i) {
            Vec3 section = kPalm[i] * _size;
            Vec2 unit = Rounded(angle, 2.5f);
            rings[i + 1].push_back(
                At(AlongArm(ArmLength() + section.x, section.y * unit.y, section.z * unit.x), "HandL"));
        }
    }
    Mesh hand = Loft(rings);
    // Puts the arm's own vertices back after Loft, so the wrist is shaded like the sleeve end it
    // meets. Loft closes a ring with a 13th vertex, hence the extra copy of the first.
    std::copy(rings[0].begin(), rings[0].end(), hand.vertices.begin());
    hand.vertices[kArmSides] = rings[0][0];
    // The place across the palm and the length of each finger, from the index finger on.
    for (Vec2 finger : {Vec2(0.0195f, 0.054f), Vec2(0.0065f, 0.06f), Vec2(-0.0065f, 0.056f), Vec2(-0.0195f, 0.044f)}) {
        bool index = finger.x > 0.01f;
        float curl = index ? 0.011f : 0.017f;
        // Starts at 0.048, inside the palm that ends at 0.067, so the root is covered. The index
        // finger reaches 0.06 + 0.054 = 0.114 and curls less than the others.
        hand.Add(Finger({{0.048f, 0.001f, finger.x * 0.95f},
                         {0.056f + finger.y / 2, -0.2f * curl, finger.x * 1.1f},
                         {0.06f + finger.y, -curl, finger.x * 1.22f}},
                        0.0074f, {index ? "IndexL" : "FingersL", index ? "IndexTipL" : "FingerTipsL"}));
    }
    hand.Add(Finger({{0.01f, -0.002f, 0.008f}, {0.036f, -0.011f, 0.029f}, {0.068f, -0.017f, 0.037f}}, 0.0092f,
                    {"ThumbL", "ThumbL"}));
    return hand.Skin().Pair();
}

Mesh Body::Foot() const {
    std::vector<Ring> rings;
    for (const auto& section : _leg) {
        // The leg from the knee down is part of this mesh, followed by the sections of the foot.
        if (section[0] <= _doll.At("LowerLegL").y) rings.push_back(LegRing(section[0]));
    }
    float middle = _legMiddle(Ankle()), ball = _doll.At("ToesL").z;
    for (const auto& section : _foot) {
        Ring& ring = rings.emplace_back();
        for (int column = 0; column < kLegSides; ++column) {
            Vec2 unit =
                Rounded(2 * kPi * (column - 2) / kLegSides, glm::mix(2.f, 2.3f, Ease(Ankle(), 0.04f, section[0])));
            float z = glm::mix(section[3], section[2], (unit.y + 1) / 2);
            // Widens the foot toward the ball: from there on a half width of 0.03 becomes 0.0396,
            // while the heel keeps its measure.
            Vec3 point(middle + unit.x * section[1] * (1 + 0.32f * Ease(0, ball, z)), section[0], z);
            ring.push_back(At(point, LegWeights(point)));
        }
    }
    return Loft(rings).Each([&](Vertex& v) {
        // Lower levels its ankle normals in the same way, so the shading matches where the two
        // meet. The exact comparison works because heights are copied from the table unchanged.
        if (v.position.y == Ankle()) v.normal = glm::normalize(v.normal * Vec3(1, 0, 1));
    });
}

}  // namespace Bake::Wardrobe

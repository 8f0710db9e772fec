/*
 * Turns quads into few OpenGL draw calls while keeping the picture that drawing them in order
 * would give. Draw projects a list of quads into a shared staging buffer, drops what cannot show,
 * and puts the result into one of the waiting batches or a new one. Flush submits those batches,
 * oldest first. Waiting batches are drawn with the clip on top of the stack at that moment, so a
 * change of clip or mask has to flush first. Clips become scissor boxes, and masks are counted in
 * the stencil buffer. Begin must run before anything else, since it lays down the bottom clip that
 * the other methods read.
 */
#include "engine/render/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Preparing.h"
#include "engine/render/gl/Shader.h"

namespace Engine {
namespace {

/// A draw call takes about as long as this many extra texture fetches or blends.
constexpr float PixelsWorthACall = 40000;
/// With more texels than this to a pixel, plain filtering would skip some, and the smaller levels are used.
constexpr float Far = 1e9f;
/// How many batches may wait at once, and how far back a piece looks for one to join.
constexpr size_t MostWaiting = 16, FarthestBack = 8;

// Scales the colour by its final alpha: red 255 with alpha 51 under a plain white tint gives red
// 0.2 and alpha 0.2. Additive paint stores zero alpha yet keeps the scaled colour, so it never
// counts as opaque.
Pixel Premultiplied(Pixel color, const Paint& paint) {
    const float alpha = Clamp01(color.a / 255.f * paint.tint.a), scale = alpha / 255;
    return Pixel::From({color.r * paint.tint.r * scale, color.g * paint.tint.g * scale, color.b * paint.tint.b * scale,
                        paint.additive ? 0 : alpha});
}

using Kind = DrawState::Slot;

/// As the driver tells pictures apart once `Bind` has chosen how to sample them.
Kind KindOf(const Texture& texture, bool reduced) {
    // A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 is 64. Zero would pass that
    // test, so it is refused first.
    const auto isPowerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    const glm::ivec2 size = texture.HeldSize();
    const bool levels = texture.HasLevels() && !texture.IsCoverage();
    return {.coverage = texture.IsCoverage(),
            .powerOfTwo = isPowerOfTwo(size.x) && isPowerOfTwo(size.y),
            .repeats = texture.Repeats(),
            .levels = levels,
            .reduced = reduced && levels};
}

/// The kinds that quads are drawn from: glyph sheets, pictures as sent, and pictures with smaller levels, drawn from
/// them or not.
constexpr Kind Glyphs{.coverage = true, .powerOfTwo = true}, Picture{}, Reduced{.levels = true, .reduced = true},
    Leveled{.levels = true};

/// Every choice of `count` kinds of `kinds`, in the order of kinds.
void AddChoices(std::span<const Kind> kinds, int count, std::vector<Kind>& chosen,
                std::vector<std::vector<Kind>>& choices) {
    if (static_cast<int>(chosen.size()) == count) return choices.push_back(chosen);
    for (const Kind& kind : kinds) {
        // Kinds may repeat but never step back, so a mix comes up once and not in each of its
        // orders: two out of three kinds give 6 choices, not 9.
        if (!chosen.empty() && kind < chosen.back()) continue;
        chosen.push_back(kind);
        AddChoices(kinds, count, chosen, choices);
        chosen.pop_back();
    }
}

/// Whether a rectangle's sides stay level and plumb on the screen.
bool StaysUpright(const Mat4& toClip) {
    constexpr float Tolerance = 1e-4f;
    // These columns are what a step along x or y adds in clip space. A step along x must not move
    // y or change w, and a step along y must not move x or change w. The limit is relative, so the
    // scale does not matter; a quarter turn fails.
    const Vec4 x = glm::abs(toClip[0]), y = glm::abs(toClip[1]);
    return x.y + x.w <= x.x * Tolerance && y.x + y.w <= y.y * Tolerance;
}

}  // namespace

void AppendQuad(std::vector<QuadVertex>& quads, const Rect& rect, Vec2 uvLowerLeft, Vec2 uvUpperRight, Pixel color) {
    const Vec2 min = rect.Min(), max = rect.Max();
    // Lower left, upper left, upper right, lower right. The trimming code counts on this ring:
    // corner 3 lies across from corner 0, and corner 1 lies along the other side.
    quads.push_back({min, uvLowerLeft, color});
    quads.push_back({{min.x, max.y}, {uvLowerLeft.x, uvUpperRight.y}, color});
    quads.push_back({max, uvUpperRight, color});
    quads.push_back({{max.x, min.y}, {uvUpperRight.x, uvLowerLeft.y}, color});
}

void Batcher::Begin(const Mat4& viewProjection, Vec2 pixelSize) {
    _viewProjection = viewProjection;
    _pixelSize = pixelSize;
    // The bottom entry is the whole view. Pop never removes it, so `_clips.back()` is valid from
    // here on.
    _clips.assign(1, {{{0, 0}, pixelSize}});
    // Batches still waiting are forgotten, not drawn, but keep their memory.
    _waiting = 0;
}

void Batcher::Draw(std::span<const QuadVertex> quads, const Mat4& toWorld, const Paint& paint) {
    if (paint.tint.a <= 0 || IsClippedAway()) return;
    const Piece piece = Stage(quads, toWorld, paint);
    if (_staged.empty()) return;
    // Upright quads of one piece do not overlap, so an area as large as the view's is all of it.
    constexpr float Tolerance = 0.5f;
    // Only an upright quad fills its box, so only then does the area prove cover. A mask or the
    // depth test could leave holes. Boxes are already cut to the clip, so under a smaller clip the
    // area falls short. The half pixel absorbs rounding.
    const bool covers = piece.opaque && piece.upright && !paint.depthTested && _clips.back().maskDepth == 0 &&
                        piece.area >= _pixelSize.x * _pixelSize.y - Tolerance;
    // Nothing that waits could show through it.
    if (covers) _waiting = 0;
    Place(piece, paint.depthTested);
    // Stays set until TakeCover reads it, even after the batch has been submitted.
    _hasCovered |= covers;
}

/// In the batch where it costs least, of those that it would not be drawn before something that it overlaps.
void Batcher::Place(const Piece& piece, bool depthTested) {
    Batch* best = nullptr;
    float least = PixelsWorthACall;
    // From the newest batch back. The index drops before the second test, so the newest counts as
    // 1 and eight batches at most are looked at.
    for (size_t i = _waiting; i-- > 0 && _waiting - i <= FarthestBack;) {
        Batch& batch = _batches[i];
        // Joining has to beat the price of a call of its own, 40000. On equal cost the newer batch
        // is kept.
        if (const float cost = CostOfJoining(batch, piece, depthTested); cost < least) {
            best = &batch;
            least = cost;
        }
        // Tested after the cost, because joining the overlapped batch itself is fine: the piece is
        // appended behind what it overlaps. Any older batch would draw the piece too early.
        if (std::any_of(batch.boxes.begin(), batch.boxes.end(),
                        [&](const Box& box) { return box.Within(piece.box).Area() > 0; })) {
            break;
        }
    }
    // Flushing is done only when no batch was chosen, since it would empty the chosen one's place
    // in the queue.
    if (!best && _waiting == MostWaiting) Flush();
    Commit(best ? *best : NewBatch(), piece, depthTested);
}

void Batcher::PushClip(const Rect& rect, const Mat4& toWorld) {
    // A scissor box can only be upright, so a turned or slanted clip is drawn as a mask instead.
    if (!StaysUpright(_viewProjection * toWorld)) {
        _scratch.clear();
        AppendQuad(_scratch, rect, {}, {});
        return PushMask(_scratch, toWorld, nullptr);
    }
    // What waits was meant for the outer clip, and Submit reads the top of the stack.
    Flush();
    const Box box = BoxOf(rect, toWorld).Within(_clips.back().box);
    // The scissor takes whole pixels. Rounding to the nearest lets clips that share an edge meet
    // without a gap or an overlap: an edge at 10.6 becomes 11 for both.
    _clips.push_back({{glm::round(box.min), glm::round(box.max)}, _clips.back().maskDepth});
}

void Batcher::PushMask(std::span<const QuadVertex> quads, const Mat4& toWorld, const Texture* texture) {
    Flush();
    const Piece piece = Stage(quads, toWorld, {.texture = texture});
    // If nothing of the mask can show, this empty box stays, so IsClippedAway turns true. The
    // depth is left unchanged, which tells Pop that there is nothing to lower.
    Clip clip = {{}, _clips.back().maskDepth};
    if (!_staged.empty()) {
        // Must come before the new clip is pushed: the stencil test compares with the outer depth,
        // so only pixels inside the outer masks are raised.
        SubmitAlone(piece, Stencil::Raise);
        // Rounded outward, unlike a plain clip, so that pixels the mask only partly touches are
        // kept.
        clip = {{glm::floor(piece.box.min), glm::ceil(piece.box.max)}, clip.maskDepth + 1};
    }
    _clips.push_back(clip);
}

void Batcher::Pop() {
    // A Pop without a matching push is ignored, which protects the bottom clip.
    if (_clips.size() < 2) return;
    Flush();
    // Only a mask that raised the stencil is deeper than the entry below it. Plain clips and empty
    // masks skip the extra draw.
    if (_clips.back().maskDepth > _clips[_clips.size() - 2].maskDepth) {
        // The whole screen, cut down to the mask's box by the scissor.
        _staged.clear();
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            _staged.push_back({Vec4(corner, 0, 1), {}, {255, 255, 255, 255}, 0});
        }
        // Runs while the mask is still on top, so pixels at its depth, say 2, go back to 1 and the
        // outer mask holds again.
        SubmitAlone({}, Stencil::Lower);
    }
    _clips.pop_back();
}

bool Batcher::IsClippedAway() const {
    return _clips.back().box.Area() <= 0;
}

bool Batcher::CanShow(const Rect& rect, const Mat4& toWorld) const {
    return BoxOf(rect, toWorld).Within(_clips.back().box).Area() > 0;
}

Vec2 Batcher::ToPixels(const Vec4& position) const {
    // From clip space to pixels, counted from the lower left as glScissor does. In a view 800
    // wide, x / w of 0.5 lands at 600.
    return (Vec2(position) / position.w * 0.5f + 0.5f) * _pixelSize;
}

Batcher::Box Batcher::BoxOf(const Vertex* quad) const {
    Box box{Vec2(Far), Vec2(-Far)};
    int behind = 0;
    for (int i = 0; i < 4; ++i) {
        behind += quad[i].position.w <= 0;
        const Vec2 pixel = ToPixels(quad[i].position);
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    if (behind == 0) return box;
    // Behind the eye the division by w gives useless points. With some corners there, the whole
    // view stands in as a box that is surely large enough; with all four there, nothing shows.
    return behind == 4 ? Box{} : Box{{0, 0}, _pixelSize};
}

Batcher::Box Batcher::BoxOf(const Rect& rect, const Mat4& toWorld) const {
    const Mat4 toClip = _viewProjection * toWorld;
    Vertex quad[4] = {};
    // These corners go in rows and not round the ring, which is enough here because BoxOf only
    // takes their extremes.
    for (int i = 0; i < 4; ++i) quad[i].position = toClip * Vec4(rect.Min() + rect.Size() * Vec2(i % 2, i / 2), 0, 1);
    return BoxOf(quad);
}

/// Projects the quads that can show into `_staged`.
Batcher::Piece Batcher::Stage(std::span<const QuadVertex> quads, const Mat4& toWorld, const Paint& paint) {
    const Mat4 toClip = _viewProjection * toWorld;
    // The box starts inside out, so the first quad staged sets both of its corners.
    Piece piece{.box = {Vec2(Far), Vec2(-Far)}, .upright = StaysUpright(toClip)};
    const ShownBlocks* blocks = paint.texture && piece.upright ? &paint.texture->Shown() : nullptr;
    _staged.clear();
    Pixel straight, color;
    // Corners left over after the last full four are ignored.
    for (size_t first = 0; first + 4 <= quads.size(); first += 4) {
        Vertex quad[4];
        bool shows = false, opaque = true;
        for (size_t i = 0; i < 4; ++i) {
            const QuadVertex& corner = quads[first + i];
            // The conversion is done again only when the colour differs from that of the corner
            // before.
            if (corner.color != straight) color = Premultiplied(straight = corner.color, paint);
            // The quads are flat, so the z column of the matrix is left out.
            quad[i] = {toClip[0] * corner.position.x + toClip[1] * corner.position.y + toClip[3], corner.uv, color, 0};
            // Compares the whole pixel and not just alpha, because additive colours have zero
            // alpha and still show.
            shows |= color != Pixel{};
            opaque &= color.a == 255;
        }
        const Box box = BoxOf(quad).Within(_clips.back().box);
        if (!shows || !(box.Area() > 0)) continue;
        // The first quad that shows decides for the whole piece, since a piece has a single slot.
        if (paint.texture && _staged.empty()) piece.slot = {paint.texture, IsReduced(*paint.texture, quad)};
        if (blocks && !piece.slot.reduced && CanTrim(quad, box, *blocks)) {
            StageShownParts(quad, *blocks, piece);
        } else {
            StageQuad(quad, box, piece);
        }
        piece.opaque &= opaque;
    }
    // Opaque vertex colours are not enough; the picture must have no see-through part either.
    if (paint.texture && !_staged.empty()) piece.opaque &= paint.texture->IsOpaque();
    return piece;
}

void Batcher::StageQuad(const Vertex* quad, const Box& box, Piece& piece) {
    _staged.insert(_staged.end(), quad, quad + 4);
    piece.box = {glm::min(piece.box.min, box.min), glm::max(piece.box.max, box.max)};
    // Sums the clipped boxes, so for quads that lie far apart it stays well below the area of the
    // joint box. It feeds both the cost of joining and the test for cover.
    piece.area += box.Area();
}

/// A large quad that shows a level, upright part of the picture, in one colour.
bool Batcher::CanTrim(const Vertex* quad, const Box& box, const ShownBlocks& blocks) const {
    constexpr float SmallestTrimmedArea = 96 * 96, Tolerance = 1e-4f;
    // Below 9216 pixels, the quad is staged whole.
    if (blocks.shown.empty() || box.Area() < SmallestTrimmedArea) return false;
    const Vec2 from = quad[0].uv, to = quad[2].uv;
    // Zero when the corners form a parallelogram, which StagePart needs because it works from
    // three corners. For a unit square it is 0; moving the third corner by 0.5 along x makes it
    // 0.5.
    const Vec4 skew = quad[0].position + quad[2].position - quad[1].position - quad[3].position;
    // The picture must lie level along the sides and have some extent, as StageShownParts divides
    // by it. Coordinates outside 0 to 1 would repeat or clamp and match no block. One colour is
    // needed because the parts copy that of the first corner.
    return quad[1].uv.x == from.x && quad[3].uv.y == from.y && quad[1].uv.y == to.y && quad[3].uv.x == to.x &&
           from.x != to.x && from.y != to.y && glm::all(glm::greaterThanEqual(glm::min(from, to), Vec2(0))) &&
           glm::all(glm::lessThanEqual(glm::max(from, to), Vec2(1))) && quad[1].color == quad[0].color &&
           quad[2].color == quad[0].color && quad[3].color == quad[0].color &&
           glm::all(glm::lessThan(glm::abs(skew), Vec4(Tolerance * std::abs(quad[0].position.w))));
}

/// Stages the shown blocks under the quad as rectangles: the runs of a row of blocks, grown down over the rows that
/// have the same runs.
void Batcher::StageShownParts(const Vertex* quad, const ShownBlocks& blocks, Piece& piece) {
    const Vec2 from = quad[0].uv, to = quad[2].uv;
    // Rounded outward to whole blocks: with 8 blocks to a unit of uv, 0.3 to 0.6 gives 2.4 to 4.8,
    // so columns 2, 3 and 4.
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(glm::min(from, to) * blocks.perUv)), glm::ivec2(0),
                                        glm::ivec2(blocks.columns, blocks.rows));
    const glm::ivec2 end = glm::clamp(glm::ivec2(glm::ceil(glm::max(from, to) * blocks.perUv)), first,
                                      glm::ivec2(blocks.columns, blocks.rows));
    // How far into the quad an edge between blocks lies, across and down.
    const auto share = [&](glm::ivec2 edge) {
        // For uv 0.3 to 0.6 and 8 blocks, edge 4 lies at 0.5, two thirds across, while edge 2 lies
        // before the quad and is clamped to 0. A mirrored picture works too, because both
        // differences change sign.
        return glm::clamp((Vec2(edge) / blocks.perUv - from) / (to - from), 0.f, 1.f);
    };
    _openRuns.clear();
    int openRow = first.y;
    // Goes one row past the end. That row has no runs, so it differs from any still open and gets
    // them staged.
    for (int row = first.y; row <= end.y; ++row) {
        _runs.clear();
        for (int column = first.x; row < end.y && column < end.x; ++column) {
            if (!blocks.IsShown(column, row)) continue;
            // Shown columns 2, 3 and 5 give the runs 2 to 4 and 5 to 6, the ends not included.
            if (_runs.empty() || _runs.back().end != column) _runs.push_back({column, column});
            _runs.back().end = column + 1;
        }
        if (_runs == _openRuns) continue;
        for (const Run& run : _openRuns) StagePart(quad, share({run.first, openRow}), share({run.end, row}), piece);
        // Swapping keeps the memory of both lists; the old runs are cleared at the next row.
        std::swap(_runs, _openRuns);
        openRow = row;
    }
}

/// Stages the part of the quad between two of its shares across and down.
void Batcher::StagePart(const Vertex* quad, Vec2 from, Vec2 to, Piece& piece) {
    const auto at = [quad](float across, float down) {
        Vertex corner = quad[0];
        corner.position +=
            (quad[3].position - quad[0].position) * across + (quad[1].position - quad[0].position) * down;
        corner.uv += (quad[3].uv - quad[0].uv) * across + (quad[1].uv - quad[0].uv) * down;
        return corner;
    };
    // The same ring as AppendQuad. A mirrored picture turns it the other way round, which is
    // harmless as culling is off.
    const Vertex part[4] = {at(from.x, from.y), at(from.x, to.y), at(to.x, to.y), at(to.x, from.y)};
    const Box box = BoxOf(part).Within(_clips.back().box);
    // The clip may cut away a part even though the quad as a whole shows.
    if (box.Area() > 0) StageQuad(part, box, piece);
}

/// Judges by both sides of a quad.
bool Batcher::IsReduced(const Texture& texture, const Vertex* quad) const {
    const auto isReducedToward = [&](const Vertex& corner) {
        // A picture 512 texels wide drawn over 100 pixels has 5.12 texels to a pixel. Both sides
        // have to pass the limit, so a picture squeezed in one direction only is not reduced.
        const float texels = glm::length((corner.uv - quad[0].uv) * Vec2(texture.HeldSize()));
        return texels >
               glm::distance(ToPixels(corner.position), ToPixels(quad[0].position)) * Texture::MostTexelsPerPixel;
    };
    return isReducedToward(quad[1]) && isReducedToward(quad[3]);
}

int Batcher::Batch::FindSlot(const Slot& slot) const {
    // Only the first `slotCount` entries count; later ones are left from an earlier use of the
    // batch. The same texture reduced and not reduced takes two slots.
    const std::span used(slots.data(), slotCount);
    const auto found = std::ranges::find(used, slot);
    return found == used.end() ? -1 : static_cast<int>(found - used.begin());
}

/// Every pixel of a batch pays for all its textures and for its blending, so a large piece is better off alone. In
/// texture fetches, as `PixelsWorthACall` counts them; infinite where it cannot join.
float Batcher::CostOfJoining(const Batch& batch, const Piece& piece, bool depthTested) const {
    const bool hasTexture = piece.slot.texture != nullptr;
    const bool addsTexture = hasTexture && batch.FindSlot(piece.slot) < 0;
    if (depthTested != batch.depthTested || batch.slotCount + addsTexture > MaxTextures) return Far;
    // Example: a blended piece of 1000 pixels with a new texture meets an opaque batch of one
    // texture and 50000 pixels. The piece pays for 1 extra fetch, the batch for 1 fetch and 1
    // blend: 1000 + 100000 is more than a call is worth.
    const int extraForPiece = batch.slotCount + addsTexture - hasTexture + (piece.opaque && !batch.opaque);
    const int extraForBatch = addsTexture + (batch.opaque && !piece.opaque);
    return piece.area * static_cast<float>(extraForPiece) + batch.area * static_cast<float>(extraForBatch);
}

Batcher::Batch& Batcher::NewBatch() {
    // Growing the list may move the batches, so no reference to one may be held across this call.
    if (_waiting == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_waiting++];
    batch.vertices.clear();
    batch.boxes.clear();
    batch.slotCount = 0;
    batch.area = 0;
    batch.opaque = true;
    batch.hasPlainQuads = false;
    return batch;
}

void Batcher::Commit(Batch& batch, const Piece& piece, bool depthTested) {
    // The first piece sets this for the batch; CostOfJoining then refuses pieces that differ.
    if (batch.vertices.empty()) batch.depthTested = depthTested;
    // A plain piece finds no slot, because only pieces with a texture are given one. Its vertices
    // carry -1, which marks them as plain.
    int slot = batch.FindSlot(piece.slot);
    if (!piece.slot.texture) {
        batch.hasPlainQuads = true;
    } else if (slot < 0) {
        slot = batch.slotCount++;
        batch.slots[slot] = piece.slot;
    }
    for (Vertex& vertex : _staged) vertex.slot = static_cast<float>(slot);
    batch.vertices.insert(batch.vertices.end(), _staged.begin(), _staged.end());
    batch.boxes.push_back(piece.box);
    batch.area += piece.area;
    batch.opaque &= piece.opaque;
}

void Batcher::Flush() {
    for (size_t i = 0; i < _waiting; ++i) Submit(_batches[i], Stencil::Test);
    _waiting = 0;
}

/// Draws what is staged at once, after all that waits.
void Batcher::SubmitAlone(const Piece& piece, Stencil stencil) {
    Flush();
    Batch& batch = NewBatch();
    Commit(batch, piece, false);
    Submit(batch, stencil);
    // The batch is already drawn, so it must not be left for the next Flush.
    _waiting = 0;
}

void Batcher::BeginRehearsal() {
    // Real batches go out first; once the flag is set, Submit would swallow them.
    Flush();
    _isRehearsal = true;
    TakeCover();
}

void Batcher::EndRehearsal() {
    // Rehearsed batches are dropped before the flag clears, or a later Flush would really draw
    // them.
    _waiting = 0;
    _isRehearsal = false;
}

bool Batcher::TakeCover() {
    return std::exchange(_hasCovered, false);
}

void Batcher::Submit(const Batch& batch, Stencil stencil) {
    if (_isRehearsal) return;
    // One low bit for each texture: two textures give 3, and none gives 0.
    uint32_t features = (1u << batch.slotCount) - 1;
    // Marked only where plain quads share a batch with textures. A batch of plain quads alone has
    // no feature bits for it.
    if (batch.hasPlainQuads && batch.slotCount > 0) features |= Shader::PlainQuads;
    if (stencil == Stencil::Raise) features |= Shader::CutOut;
    Shader::Use(Shader::Family::Quad, features);
    BindInOrderOfKinds(batch, features, stencil);
    SetState(batch, stencil);

    // Four vertices make two triangles, which take six indices.
    const size_t triangles = batch.vertices.size() / 2;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles * 3), GL_UNSIGNED_INT, nullptr);
    Renderer::CountDraw(triangles);

    // Masks switch colour writes off, and later drawing must not inherit that, nor the stencil and
    // scissor tests.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}

/// Binds the textures with their kinds in order, and sends the vertices with their units to match.
void Batcher::BindInOrderOfKinds(const Batch& batch, uint32_t features, Stencil stencil) {
    DrawState state{.features = features,
                    .blend = !batch.opaque,
                    .depthTest = batch.depthTested,
                    .stencil = stencil == Stencil::Raise     ? DrawState::Stencil::Raise
                               : stencil == Stencil::Lower   ? DrawState::Stencil::Lower
                               : _clips.back().maskDepth > 0 ? DrawState::Stencil::Test
                                                             : DrawState::Stencil::Off,
                    .target = Preparing::CurrentTarget()};
    // `order[unit]` is the slot that goes to that unit.
    std::array<int, MaxTextures> order{0, 1, 2, 3};
    for (int i = 0; i < batch.slotCount; ++i) {
        batch.slots[i].texture->Bind(i, batch.slots[i].reduced);
        state.slots[i] = KindOf(*batch.slots[i].texture, batch.slots[i].reduced);
    }
    // By insertion, which keeps equal kinds in their order and, unlike the library's stable sort, asks the heap for
    // nothing: this runs for every batch of every frame.
    for (int i = 1; i < batch.slotCount; ++i) {
        for (int j = i; j > 0 && state.slots[order[j]] < state.slots[order[j - 1]]; --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    const bool isInOrder = std::is_sorted(order.begin(), order.begin() + batch.slotCount);
    if (!isInOrder) {
        std::array<float, MaxTextures> unitOf{};
        // Copied first, because the loop overwrites `state.slots` while it still reads the old
        // order.
        const std::array<Kind, MaxTextures> kinds = state.slots;
        for (int unit = 0; unit < batch.slotCount; ++unit) {
            const Slot& slot = batch.slots[order[unit]];
            slot.texture->Bind(unit, slot.reduced);
            state.slots[unit] = kinds[order[unit]];
            // The inverse of `order`: if unit 0 takes slot 2, vertices that carry slot 2 must now
            // say 0.
            unitOf[order[unit]] = static_cast<float>(unit);
        }
        _reordered = batch.vertices;
        // Plain quads stand in no unit.
        for (Vertex& vertex : _reordered) {
            if (vertex.slot >= 0) vertex.slot = unitOf[static_cast<size_t>(vertex.slot)];
        }
    }
    Preparing::Drawn(state);
    UploadVertices(isInOrder ? batch.vertices : _reordered);
}

std::vector<DrawState> Batcher::States() {
    std::vector<DrawState> states;
    const auto add = [&](uint32_t features, bool blend, DrawState::Stencil stencil, std::span<const Kind> kinds,
                         DrawState::Target target = DrawState::Target::Window) {
        DrawState state{.features = features, .blend = blend, .stencil = stencil, .target = target};
        std::copy(kinds.begin(), kinds.end(), state.slots.begin());
        states.push_back(state);
    };
    const auto texturesOf = [](size_t count) { return (1u << count) - 1; };
    constexpr auto IntoPicture = DrawState::Target::Picture;
    const Kind all[] = {Glyphs, Picture, Reduced, Leveled}, unleveled[] = {Glyphs, Picture, Reduced};
    for (const Kind& kind : all) {
        const Kind kinds[] = {kind};
        for (const bool blend : {true, false}) {
            for (const uint32_t plain : {0u, uint32_t(Shader::PlainQuads)}) {
                add(texturesOf(1) | plain, blend, DrawState::Stencil::Off, kinds);
                // A picture of the screen draws the same into a render target.
                add(texturesOf(1) | plain, blend, DrawState::Stencil::Off, kinds, IntoPicture);
            }
            add(texturesOf(1), blend, DrawState::Stencil::Test, kinds);
            // CutOut with the bit of a single texture, as PushMask stages one picture at most.
            if (kind != Glyphs) add(Shader::CutOut | 1, blend, DrawState::Stencil::Raise, kinds);
        }
    }
    // A batch of several textures is blended unless every one of them is opaque; the pictures with levels that are
    // drawn whole are few at once.
    for (size_t count = 2; count <= MaxTextures; ++count) {
        std::vector<std::vector<Kind>> choices;
        std::vector<Kind> chosen;
        // Three kinds give 6 choices of two, 10 of three and 15 of four.
        AddChoices(unleveled, static_cast<int>(count), chosen, choices);
        for (const std::vector<Kind>& kinds : choices) {
            add(texturesOf(count), true, DrawState::Stencil::Off, kinds);
            add(texturesOf(count) | Shader::PlainQuads, true, DrawState::Stencil::Off, kinds);
            // A masked list of pictures with their names.
            if (count == 2) add(texturesOf(count), true, DrawState::Stencil::Test, kinds);
        }
    }
    for (const bool blend : {true, false}) {
        add(0, blend, DrawState::Stencil::Off, {});
        add(0, blend, DrawState::Stencil::Off, {}, IntoPicture);
        add(Shader::CutOut, blend, DrawState::Stencil::Raise, {});
        add(0, blend, DrawState::Stencil::Test, {});
    }
    // Pop lowers with a default piece, which is opaque and has no texture, so this single state is
    // enough.
    add(0, false, DrawState::Stencil::Lower, {});
    return states;
}

void Batcher::SetState(const Batch& batch, Stencil stencil) const {
    const Clip& clip = _clips.back();
    const auto turn = [](GLenum switchName, bool on) { on ? glEnable(switchName) : glDisable(switchName); };
    turn(GL_BLEND, !batch.opaque);
    turn(GL_DEPTH_TEST, batch.depthTested);
    // Quads may be hidden by depth but never write it, so they do not hide one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // With only the bottom clip there is nothing to cut, so the scissor stays off.
    if (_clips.size() > 1) {
        const glm::ivec2 corner(clip.box.min), size(clip.box.max - clip.box.min);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    if (stencil == Stencil::Test && clip.maskDepth == 0) return;

    // A pixel's stencil value is the number of masks that it lies inside.
    glEnable(GL_STENCIL_TEST);
    // Only pixels inside all the current masks pass. Raising also moves a pixel off the compared
    // value, so where quads of one mask overlap it is still counted once.
    glStencilFunc(GL_EQUAL, clip.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, stencil == Stencil::Test ? GL_KEEP : stencil == Stencil::Raise ? GL_INCR : GL_DECR);
    if (stencil != Stencil::Test) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Turns the mask's alpha into covered samples, since the stencil itself cannot hold a partial
    // value.
    turn(GL_SAMPLE_ALPHA_TO_COVERAGE, stencil == Stencil::Raise);
}

void Batcher::UploadVertices(const std::vector<Vertex>& vertices) {
    // The vertex array remembers the attribute layout and the index buffer, so both are set up
    // only when it is new.
    const bool isNew = _vertexArray.Create();
    _vertexBuffer.Create();
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    if (isNew) {
        DescribeAttribute(0, 4, AttributeType::Float, sizeof(Vertex), offsetof(Vertex, position));
        DescribeAttribute(1, 2, AttributeType::Float, sizeof(Vertex), offsetof(Vertex, uv));
        DescribeAttribute(2, 4, AttributeType::Byte, sizeof(Vertex), offsetof(Vertex, color));
        DescribeAttribute(3, 1, AttributeType::Float, sizeof(Vertex), offsetof(Vertex, slot));
        _indexBuffer.Create();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
        _indexedQuads = 0;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices).size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    // The indices depend only on the number of quads, so they are rebuilt only when a batch
    // outgrows them.
    if (vertices.size() / 4 <= _indexedQuads) return;

    // Room for twice the quads at hand, and for 1024 at least, so that slow growth does not
    // rebuild often: 4000 vertices are 1000 quads and get room for 2000.
    _indexedQuads = std::max<size_t>(vertices.size() / 2, 1024);
    std::vector<uint32_t> indices;
    indices.reserve(6 * _indexedQuads);
    for (uint32_t quad = 0; quad < _indexedQuads; ++quad) {
        // Two triangles that share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6,
        // 6, 7, 4.
        for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace Engine

/*
 * Draws a model node's mesh in solid, outline and blended passes, and lists ahead of time the
 * driver states those passes can need. For each view `Prepare` must run first: it stores the
 * tints, the placement and whether the mesh is in view, which `BlendOrder` and `DrawPass` then
 * rely on. `DrawPass` picks the sections that belong to its pass, joins neighbours that look alike
 * and hands each run to `DrawSection`. The state lists of `StatesOf` and the states noted while
 * drawing both come from `StateOf`, so the two can be matched.
 */
#include "engine/render/model/MeshRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <set>
#include <tuple>

#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Preparing.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/model/Model.h"

namespace Engine {
namespace {

using Uniform = Shader::Uniform;

/// Toward the light, in the camera's space: above, to the left and in front.
const Vec3 KeyLight = glm::normalize(Vec3(-0.52f, 0.5f, -0.69f));
/// What a glossy surface mirrors stands beyond it.
const Vec3 MirroredLamp = glm::normalize(Vec3(0, 0.35f, 1));
/// The outline's limits in pixels, in a picture of the reference height.
constexpr float ThinnestOutline = 0.7f, ThickestOutline = 2.5f, ReferenceHeight = 1280;
/// In the mesh's units: how far a patch that lies on a surface is drawn in front of it.
constexpr float PatchLift = 0.002f;

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// Tests the box against the six clip planes and rejects it only when all eight corners lie beyond
// the same one, such as x < -w. A box near a corner of the view can pass without being visible,
// which costs a draw but loses nothing. Comparing with w instead of dividing by it keeps points
// behind the camera correct.
bool Reaches(const Bounds& bounds, const Mat4& toClip) {
    glm::bvec3 allBelow(true), allAbove(true);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 point = toClip * Vec4(bounds.Corner(corner), 1);
        allBelow = allBelow && glm::lessThan(Vec3(point), Vec3(-point.w));
        allAbove = allAbove && glm::greaterThan(Vec3(point), Vec3(point.w));
    }
    return !bounds.Empty() && !glm::any(allBelow) && !glm::any(allAbove);
}

// Gloss and double-sidedness become features only for toon shading; an unlit surface has at most
// the soft edge.
uint32_t LightingOf(const Surface& surface) {
    const uint32_t edge = surface.softEdge ? Shader::SoftEdge : 0;
    switch (surface.shading) {
        case Shading::Toon:
            return Shader::Toon | (surface.gloss > 0 ? Shader::Gloss : 0) |
                   (surface.doubleSided ? Shader::DoubleSided : 0) | edge;
        case Shading::Glossy: return Shader::Glossy | edge;
        case Shading::Additive: return Shader::Additive | edge;
        case Shading::Unlit: break;
    }
    return edge;
}

bool IsPowerOfTwo(glm::ivec2 size) {
    // A power of two has a single bit set, so taking 1 away clears it: 64 & 63 is 0, but 96 & 95
    // is 64. Zero would pass that test, hence the check on the sign.
    const auto isPowerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    return isPowerOfTwo(size.x) && isPowerOfTwo(size.y);
}

DrawState::Slot SlotOf(const Texture& texture, bool levels) {
    return {.powerOfTwo = IsPowerOfTwo(texture.HeldSize()),
            .repeats = texture.Repeats(),
            .levels = levels,
            .reduced = levels};
}

void SetLook(const Shader& shader, const Surface& surface) {
    shader.Set(Uniform::Shade, Rgb(surface.shade));
    shader.Set(Uniform::SkinShade, Rgb(surface.skinShade));
    shader.Set(Uniform::Light, surface.shading == Shading::Glossy ? MirroredLamp : KeyLight);
    shader.Set(Uniform::Rim, surface.rim);
    shader.Set(Uniform::Gloss, surface.gloss);
}

void SetOutline(const Shader& shader, const Surface& surface, const View& view, float scale) {
    // Limits follow the picture's height but stop shrinking at three quarters: 2560 pixels give
    // 1.4 to 5, while 640 would halve them and gets 0.525 to 1.875 instead.
    const float zoom = std::max(view.pixelSize.y / ReferenceHeight, 0.75f);
    shader.Set(Uniform::Outline, Vec3(surface.outline * scale, ThinnestOutline * zoom, ThickestOutline * zoom));
    shader.Set(Uniform::HalfPixelSize, view.pixelSize / 2.f);
    // The outline's colour travels in the uniform that `SetLook` uses for the shade.
    shader.Set(Uniform::Shade, Rgb(surface.outlineColor));
    shader.Set(Uniform::DepthBias, surface.outline * scale);
}

}  // namespace

DESCRIBE(MeshRenderer, Drawable) {
    MEMBERS(_model, _modelNode, _material);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Model> model, int node) {
    _model = std::move(model);
    _modelNode = node;
    // Without this the next `Bind` would go on drawing the former mesh.
    _buffers.Clear();
    // Writes the colour back to itself so that the property exists: white if it was absent,
    // unchanged otherwise.
    _material.SetMainColor(_material.MainColor());
    // Depends on the model and node set above, because `GetMesh` looks them up.
    _material.SetFloat(Material::UsesSkinColorName, GetMesh() && GetMesh()->HasSkin() ? 1 : 0);
    _material.SetFloat(Material::BlinkName, 1);
}

const ModelNode* MeshRenderer::Source() const {
    // A negative index turns into a huge unsigned one, so this single comparison rejects both
    // ends.
    return _model && static_cast<size_t>(_modelNode) < _model->nodes.size() ? &_model->nodes[_modelNode] : nullptr;
}

const Mesh* MeshRenderer::GetMesh() const {
    return Source() ? Source()->mesh.get() : nullptr;
}

float MeshRenderer::ScaleOf(const Mat4& matrix) {
    // Scaling by 2, 2 and 2 has the determinant 8 and gives 2. Mirroring one axis makes it -2, and
    // uneven scales give their geometric mean.
    return std::cbrt(glm::determinant(glm::mat3(matrix)));
}

// Reads the mesh without a check, so callers make sure that there is one. The points stay empty,
// which makes `Bind` use the mesh's own.
MeshRenderer::Placement MeshRenderer::Place() {
    const Mat4& toWorld = GetNode().WorldMatrix();
    return {toWorld, GetMesh()->bounds, ScaleOf(toWorld)};
}

Bounds MeshRenderer::WorldBounds() {
    if (!GetMesh()) return {};
    // Placed afresh rather than taken from `_placement`, so the answer does not depend on an
    // earlier `Prepare`.
    const Placement placement = Place();
    return placement.bounds.Transformed(placement.toWorld);
}

// Works in two rounds, since a mark may come from a renderer late in the list and all must be
// known before any mesh is switched. Held renderers add no marks but are still switched
// themselves.
void MeshRenderer::ChooseVariants(const Node& root) {
    std::vector<MeshRenderer*> renderers = root.GetAllBelow<MeshRenderer>(true);
    // Both loops below follow `Source()` and the model without checking for null.
    std::erase_if(renderers, [](const MeshRenderer* renderer) { return !renderer->Source(); });
    std::set<std::string> marks;
    for (const MeshRenderer* renderer : renderers) {
        if (renderer->_isHeld) continue;
        if (const Value& mark = renderer->_model->extras["mark"]; mark.IsText()) marks.insert(mark.AsText());
    }
    for (MeshRenderer* renderer : renderers) {
        const Value &with = renderer->Source()->extras["with"], &without = renderer->Source()->extras["without"];
        if (with.IsText()) renderer->SetEnabled(marks.contains(with.AsText()));
        // Runs second, so it decides for a node that has both extras. A node with neither keeps
        // its setting.
        if (without.IsText()) renderer->SetEnabled(!marks.contains(without.AsText()));
    }
}

bool MeshRenderer::PreparePictures() const {
    if (!GetMesh()) return true;
    bool isReady = true;
    for (const std::shared_ptr<Texture>& texture : GetMesh()->Pictures()) {
        // Called for each picture even after one was found unready, so that all of them get
        // started.
        texture->Prepare(true);
        isReady = isReady && texture->IsReady();
    }
    return isReady;
}

// Covers what `DrawSection` may meet later, so its choice of features has to stay in step with the
// one there. An opaque, outlined surface with one texture gives 3 passes, 2 targets and 2 level
// settings, 12 states in all; a blink texture doubles that to 24.
std::vector<DrawState> MeshRenderer::StatesOf(const Surface& surface) {
    std::vector<DrawState> states;
    const bool isBlended =
        surface.transparency == Transparency::Blended || surface.shading == Shading::Additive || surface.softEdge;
    // Blended is listed even for an opaque surface, because a tint with alpha below 1 moves it
    // into that pass.
    std::vector<Pass> passes = {Pass::Blended};
    if (!isBlended) passes.push_back(Pass::Solid);
    if (!isBlended && surface.outline > 0) passes.push_back(Pass::Outline);
    for (const Pass pass : passes) {
        uint32_t features = pass == Pass::Outline ? Shader::Outline : LightingOf(surface);
        if (pass != Pass::Blended) features |= Shader::Solid;
        if (pass != Pass::Blended && surface.transparency == Transparency::CutOut) features |= Shader::CutOut;
        if (surface.texture) features |= Shader::Texture0;
        if (surface.skinMask) features |= Shader::SkinMask;
        for (const auto target : {DrawState::Target::Window, DrawState::Target::Picture}) {
            // Pictures can be drawn before and after they get their smaller levels, and the
            // sampling state differs.
            for (const bool levels : {false, true}) {
                DrawState state = StateOf(pass, surface, features, target == DrawState::Target::Picture);
                for (const auto& texture : {surface.texture, surface.blinkTexture}) {
                    if (!texture) continue;
                    state.slots[0] = SlotOf(*texture, levels);
                    if (surface.skinMask) state.slots[1] = SlotOf(*surface.skinMask, levels);
                    states.push_back(state);
                }
                if (!surface.texture) {
                    if (surface.skinMask) state.slots[1] = SlotOf(*surface.skinMask, levels);
                    states.push_back(state);
                }
            }
        }
    }
    return states;
}

std::vector<DrawState> MeshRenderer::StatesOf(const Model& model) {
    std::vector<DrawState> states;
    for (const ModelNode& node : model.nodes) {
        if (!node.mesh) continue;
        for (const Mesh::Section& section : node.mesh->sections) {
            const std::vector<DrawState> more = StatesOf(section.surface);
            states.insert(states.end(), more.begin(), more.end());
        }
    }
    return states;
}

int MeshRenderer::BlendOrder() const {
    // Also guards the mesh: `_isInView` is true only if `Prepare` found one.
    if (!_isInView) return 0;
    // One renderer has one place in the order, so its first blended section decides for all.
    for (const Mesh::Section& section : GetMesh()->sections) {
        if (IsIn(Pass::Blended, section.surface)) return section.surface.order;
    }
    return 0;
}

void MeshRenderer::Prepare(const View& view) {
    _tints = {.eyesClosed = _material.GetFloat(Material::BlinkName, 1) < 0.5f};
    (_material.GetFloat(Material::UsesSkinColorName) >= 1 ? _tints.skin : _tints.all) = _material.MainColor();
    // A skin colour that was never set is all zeros.
    if (_tints.skin == Color::Clear()) _tints.skin = Color::White();

    _isInView = GetMesh() && _tints.all.a > 0;
    // `Place` needs a mesh, so this return must come before it.
    if (!_isInView) return;
    _placement = Place();
    // Rejects a scale of zero, infinity or NaN: a flattened mesh has no inverse for its normal
    // matrix and no winding to choose.
    _isInView = std::isnormal(_placement.scale) &&
                Reaches(_placement.bounds, view.projection * view.toView * _placement.toWorld);
}

// A section belongs either to the blended pass or to the solid one, never both, and only solid
// ones get an outline. Fading the tint to alpha 0.5 therefore moves every section to the blended
// pass and drops the outlines.
bool MeshRenderer::IsIn(Pass pass, const Surface& surface) const {
    const bool isBlended = surface.transparency == Transparency::Blended || surface.shading == Shading::Additive ||
                           surface.softEdge || _tints.all.a < 1;
    if (pass == Pass::Blended) return isBlended;
    return !isBlended && (pass == Pass::Solid || surface.outline > 0);
}

/// Whether the next section can go in the same call: it follows on in the index list and looks the same in this pass.
bool MeshRenderer::Continues(Pass pass, const Mesh::Section& section, const Mesh::Section& next) const {
    const auto common = [](const Surface& s) {
        return std::tie(s.transparency, s.color, s.texture, s.blinkTexture, s.skinMask, s.tiling);
    };
    const auto outline = [](const Surface& s) { return std::tie(s.outline, s.outlineColor); };
    const auto lighting = [](const Surface& s) {
        return std::tie(s.shading, s.doubleSided, s.shade, s.skinShade, s.rim, s.gloss, s.softEdge, s.order);
    };
    const Surface &a = section.surface, &b = next.surface;
    // The index ranges must touch: a section at 0 with 300 indices is continued only by one that
    // starts at 300. `IsIn` still matters in the outline pass, where shading and soft edge are not
    // compared but could make the next section blended.
    return next.firstIndex == section.firstIndex + section.indexCount && IsIn(pass, b) && common(a) == common(b) &&
           (pass == Pass::Outline ? outline(a) == outline(b) : lighting(a) == lighting(b));
}

void MeshRenderer::DrawPass(const View& view, Pass pass) {
    if (!_isInView) return;
    const std::vector<Mesh::Section>& sections = GetMesh()->sections;
    for (size_t first = 0; first < sections.size(); ++first) {
        const Mesh::Section& section = sections[first];
        if (!IsIn(pass, section.surface)) continue;
        uint32_t indexCount = section.indexCount;
        // Moves `first` along the run while `section` stays at its start. Touching, alike sections
        // of 300, 60 and 90 indices become one call with 450, and the outer loop resumes after
        // them.
        for (; first + 1 < sections.size() && Continues(pass, sections[first], sections[first + 1]); ++first) {
            indexCount += sections[first + 1].indexCount;
        }
        // Must come before the GL state changes, so that what the batcher has gathered is drawn
        // with its own state and in its turn.
        view.batcher.Flush();
        _buffers.Bind(*GetMesh(), _placement.points);

        glEnable(GL_DEPTH_TEST);
        // Blended surfaces are tested against the depth but do not write it, so they cannot hide
        // what is drawn behind them later.
        glDepthMask(pass != Pass::Blended);
        pass == Pass::Blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        section.surface.doubleSided&& pass != Pass::Outline ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        // The outline pass keeps only the faces turned away, so the widened shell shows around the
        // mesh instead of covering it.
        glCullFace(pass == Pass::Outline ? GL_FRONT : GL_BACK);
        // Mirroring reverses the winding of every triangle; without the swap the wrong side would
        // be culled.
        glFrontFace(_placement.scale > 0 ? GL_CCW : GL_CW);
        DrawSection(view, pass, section, indexCount);
    }
}

// Describes the GL calls that `DrawPass` makes, so a change to blending, depth or culling there
// has to be repeated here. Callers fill in the texture slots.
DrawState MeshRenderer::StateOf(Pass pass, const Surface& surface, uint32_t features, bool toPicture) {
    return {.family = Shader::Family::Mesh,
            .features = features,
            .blend = pass == Pass::Blended,
            .depthTest = true,
            .depthWrite = pass != Pass::Blended,
            .cull = surface.doubleSided && pass != Pass::Outline ? DrawState::Cull::None
                    : pass == Pass::Outline                      ? DrawState::Cull::Front
                                                                 : DrawState::Cull::Back,
            .target = toPicture ? DrawState::Target::Picture : DrawState::Target::Window};
}

void MeshRenderer::NoteState(Pass pass, const Surface& surface, uint32_t features) const {
    DrawState state = StateOf(pass, surface, features, Preparing::CurrentTarget() == DrawState::Target::Picture);
    // The same choice of picture as in `DrawSection`, so that the noted slot matches the texture
    // bound.
    const auto& texture = _tints.eyesClosed && surface.blinkTexture ? surface.blinkTexture : surface.texture;
    if (texture) state.slots[0] = SlotOf(*texture, texture->HasLevels());
    if (surface.skinMask) state.slots[1] = SlotOf(*surface.skinMask, surface.skinMask->HasLevels());
    Preparing::Drawn(state);
}

void MeshRenderer::DrawSection(const View& view, Pass pass, const Mesh::Section& section, uint32_t indexCount) const {
    const Surface& surface = section.surface;
    uint32_t features = pass == Pass::Outline ? Shader::Outline : LightingOf(surface);
    if (pass != Pass::Blended) features |= Shader::Solid;
    if (pass != Pass::Blended && surface.transparency == Transparency::CutOut) features |= Shader::CutOut;
    if (const auto& texture = _tints.eyesClosed && surface.blinkTexture ? surface.blinkTexture : surface.texture) {
        texture->Bind(0, true);
        features |= Shader::Texture0;
    }
    if (surface.skinMask) {
        surface.skinMask->Bind(1, true);
        features |= Shader::SkinMask;
    }

    const Shader& shader = Shader::Use(Shader::Family::Mesh, features);
    NoteState(pass, section.surface, features);
    const Mat4 toView = view.toView * _placement.toWorld;
    const Color color = surface.color * _tints.all;
    // A mirrored mesh has a negative scale, which would turn round the outline's width and the
    // depth bias.
    const float scale = std::abs(_placement.scale);
    shader.Set(Uniform::ToView, toView);
    // The inverse transpose keeps normals perpendicular to their surfaces when the axes are scaled
    // unevenly.
    shader.Set(Uniform::NormalToView, glm::inverseTranspose(glm::mat3(toView)));
    shader.Set(Uniform::Projection, view.projection);
    shader.Set(Uniform::Color, Vec4(Rgb(color), color.a));
    shader.Set(Uniform::SkinColor, Rgb(_tints.skin));
    shader.Set(Uniform::Tiling, surface.tiling);
    if (pass == Pass::Outline) {
        SetOutline(shader, surface, view, scale);
    } else {
        SetLook(shader, surface);
        // Only blended sections are lifted, by a distance that grows with the mesh, so that a
        // patch does not flicker against the surface it lies on.
        shader.Set(Uniform::DepthBias, pass == Pass::Blended ? -PatchLift * scale : 0);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
                   reinterpret_cast<const void*>(section.firstIndex * sizeof(uint32_t)));
    Renderer::CountDraw(indexCount / 3);
}

}  // namespace Engine

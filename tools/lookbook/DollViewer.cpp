/*
 * Builds a doll in a world of its own, behind a small off-screen window, and photographs her with
 * the renderer. The order of calls matters: a rig first, then its parts, then a pose, then shots,
 * because setting a rig discards the doll that the other calls work on. Parts are joined to the
 * rig by node name, so that one clip player and one spring simulation move everything together.
 * Skin colour and closed eyes are only remembered when set, and reach the materials when a picture
 * is taken.
 */
#include "lookbook/DollViewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SpringDynamics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/SkinnedMeshRenderer.h"
#include "platform/Files.h"
#include "platform/desktop/SdlWindow.h"

namespace Lookbook {
namespace {

constexpr float FrameSeconds = 1.f / 60, SettleSeconds = 0.75f;
constexpr float CameraDistance = 10;

/// Heights and spans are shares of the height of the doll's head bone.
struct NamedView {
    /// Null is the floor under her.
    const char* bone;
    // `above` leads from the bone, or the floor, to the middle of the picture and may be negative;
    // `turn` and `tilt` are degrees, not shares.
    float above, height, width, turn, tilt;
};
const std::map<std::string, NamedView> Views = {
    {"front", {nullptr, 0.63f, 1.42f, 0.8f, 0, 0}},      {"quarter", {nullptr, 0.63f, 1.42f, 0.8f, 35, 0}},
    {"side", {nullptr, 0.63f, 1.42f, 0.8f, 90, 0}},      {"left", {nullptr, 0.63f, 1.42f, 0.8f, -90, 0}},
    {"back", {nullptr, 0.63f, 1.42f, 0.8f, 180, 0}},     {"back-quarter", {nullptr, 0.63f, 1.42f, 0.8f, 145, 0}},
    {"face", {"Head", 0.08f, 0.36f, 0.32f, 0, 0}},       {"face-quarter", {"Head", 0.08f, 0.36f, 0.32f, 35, 0}},
    {"face-side", {"Head", 0.08f, 0.36f, 0.32f, 90, 0}}, {"face-back", {"Head", 0.08f, 0.36f, 0.32f, 180, 0}},
    {"top", {"Head", 0.08f, 0.36f, 0.32f, 0, 55}},       {"torso", {"Hips", 0.14f, 0.5f, 0.42f, 15, 0}},
    {"hips", {"Hips", -0.1f, 0.5f, 0.42f, 15, 0}},       {"hands", {"Hips", 0, 0.4f, 0.75f, 15, 0}},
    {"feet", {nullptr, 0.1f, 0.3f, 0.28f, 35, 12}},
};

Quat CameraRotation(const Shot& shot) {
    // A turn of 0 becomes a yaw of 180, since the camera must look back at a doll who faces it.
    return FromEuler({shot.tilt, 180 - shot.turn, 0});
}

}  // namespace

std::shared_ptr<const Model> ReadModel(const std::filesystem::path& file) {
    const auto bytes = Platform::Files::Read(file);
    if (!bytes) throw std::runtime_error("Cannot read " + file.string());
    try {
        return Model::FromGlb(*bytes);
    } catch (const DataError& error) {
        // Thrown again under the same type, with the file's name in front, because the parser sees
        // only bytes.
        throw DataError(file.string() + ": " + error.what());
    }
}

void WritePicture(const Bitmap& picture, const std::filesystem::path& file) {
    const std::string bytes = picture.EncodePng();
    const std::string error = Platform::Files::Write(std::filesystem::absolute(file), Platform::AsBytes(bytes));
    if (!error.empty()) throw std::runtime_error(error);
}

Shot& Shot::Fit(const Bounds& bounds, float margin) {
    if (bounds.Empty()) return *this;
    // The conjugate undoes the camera's rotation, so x and y of this size run along the picture's
    // own axes.
    const Vec3 size = bounds.Transformed(glm::mat4_cast(glm::conjugate(CameraRotation(*this)))).Size();
    center = bounds.Center();
    // The span is vertical, so the width is converted by the picture's shape. A box 1 wide and 1.2
    // high in 480x800 needs max(1.2, 1.667), and the default margin makes that about 1.87.
    span = std::max(size.y, size.x * static_cast<float>(height) / static_cast<float>(width)) * (1 + 2 * margin);
    return *this;
}

DollViewer::DollViewer()
    : _window(std::make_unique<Platform::SdlWindow>(
          Platform::SdlWindow::Options{.size = glm::ivec2(64, 64), .offscreen = true})),
      _world(std::make_unique<World>()),
      _camera(&Node::Create("Camera").Add<Camera>()) {
    // The doll stands in the middle of this depth range, so she may reach almost as far toward the
    // camera as away from it.
    _camera->SetRange(0.1f, 2 * CameraDistance);
}

DollViewer::~DollViewer() {
    // The world goes before the renderer's context, and the window goes last, with the members,
    // after this body has ended.
    _world.reset();
    Renderer::ReleaseContext();
}

void DollViewer::SetRig(const Model& rig) {
    if (_doll) _doll->Destroy();
    _world->Step(0);
    _doll = &Node::Create("Doll");
    _rig = &Node::Create("Rig", _doll);
    _skeleton.clear();
    for (Node* node : rig.Instantiate(*_rig)) _skeleton[node->Name()] = node;
    // Measured before anything is worn, so a heel that lifts the doll later moves the named views
    // but does not change their scale.
    _headHeight = PositionOf("Head").y;
    _player = &_rig->Add<ClipPlayer>();
    _dynamics = &_rig->Add<SpringDynamics>();
    for (SpringChain* chain : _rig->GetAllBelow<SpringChain>()) AddChain(*chain);
}

Bounds DollViewer::Wear(const Model& part) {
    // The height is set rather than added: a later part with a heel replaces it, and a part
    // without one leaves it alone.
    if (part.extras["heel"].IsNumber()) _doll->SetLocalPosition({0, part.extras["heel"].AsFloat(), 0});
    const std::vector<Node*> nodes = part.Instantiate(Node::Create("Part", _doll));
    Attach(part, nodes);
    // Run over the whole doll after each part, since a new part can change which variant of an
    // earlier one fits.
    MeshRenderer::ChooseVariants(*_doll);

    Bounds bounds;
    for (Node* node : nodes) {
        if (auto* chain = node->Get<SpringChain>()) AddChain(*chain);
        if (auto* renderer = node->Get<MeshRenderer>()) bounds.Add(renderer->WorldBounds());
    }
    return bounds;
}

size_t DollViewer::DrawnTriangles() const {
    size_t count = 0;
    for (const MeshRenderer* renderer : _doll->GetAllBelow<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->GetMesh()) count += renderer->GetMesh()->TriangleCount();
    }
    return count;
}

/// Swaps the part's copies of the rig's nodes for the real ones.
void DollViewer::Attach(const Model& part, const std::vector<Node*>& nodes) {
    std::vector<Node*> real;
    for (const ModelNode& node : part.nodes) {
        const auto found = _skeleton.find(node.name);
        // The lookup uses the rig's own nodes, so a node brought by an earlier part is never taken
        // for a bone. Null marks a node that only this part has.
        real.push_back(found == _skeleton.end() ? nullptr : found->second.Get());
    }
    // Indexes are shared: `nodes[i]` must be the instance of `part.nodes[i]`, and parents and
    // bones are indexes into the same list.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int parent = part.nodes[i].parent;
        // Only the top of each branch of new nodes moves. If a part holds a copy of "Head" with a
        // bow below it, the bow goes under the real head and takes its own children along, while
        // the copy stays behind unused.
        if (!real[i] && parent >= 0 && real[parent]) nodes[i]->SetParent(real[parent]);
        if (auto* renderer = nodes[i]->Get<SkinnedMeshRenderer>()) {
            std::vector<Ref<Node>> bones;
            // Bones that the rig lacks stay the part's own, which lets a mesh hang partly on the
            // skeleton and partly on nodes it brought.
            for (const int bone : part.nodes[i].bones) bones.emplace_back(real[bone] ? real[bone] : nodes[bone]);
            renderer->SetBones(std::move(bones));
        }
    }
}

void DollViewer::AddChain(SpringChain& chain) {
    for (const std::string& name : chain.Settings().colliders) {
        const Node* node = _rig->FindBelow(name);
        if (!node || !node->Get<SpringCollider>()) throw DataError("The rig has no collider '" + name + "'");
        chain.AddCollider(*node->Get<SpringCollider>());
    }
    _dynamics->AddChain(chain);
}

void DollViewer::Pose(const std::shared_ptr<const Clip>& clip, float time) {
    // The springs start afresh, so the result does not depend on the pose before.
    _dynamics->Reset();
    _player->Stop();
    _player->AddClip(clip, "pose");
    if (clip) _player->Play("pose");
    // Simulates in steps of 1/60 s from 0.75 s before the clip's start, so even time 0 gets about
    // 45 steps to settle. For time 1 that makes about 105 steps, the last of them exactly at 1.
    for (int framesLeft = static_cast<int>((std::max(time, 0.f) + SettleSeconds) / FrameSeconds); framesLeft >= 0;
         --framesLeft) {
        float now = time - static_cast<float>(framesLeft) * FrameSeconds;
        // Wraps times before the start as well: at -0.75 s in a loop of 2 s, floor gives -1 and
        // the clip is read at 1.25 s. A clip that does not loop gets the negative time as it is.
        if (clip && clip->loops && clip->length > 0) now -= std::floor(now / clip->length) * clip->length;
        _player->SetClipTime(now);
        // Advancing by nothing applies the time just set; the springs come after it, so that they
        // follow this step's pose.
        _player->Advance(0);
        _dynamics->Advance(FrameSeconds);
    }
}

Bounds DollViewer::WornBounds() const {
    Bounds bounds;
    for (MeshRenderer* renderer : _doll->GetAllBelow<MeshRenderer>()) bounds.Add(renderer->WorldBounds());
    return bounds;
}

Vec3 DollViewer::PositionOf(std::string_view bone) const {
    const Node* node = _rig->FindBelow(bone);
    if (!node) throw DataError(fmt::format("The rig has no bone '{}'", bone));
    return node->Position();
}

Shot DollViewer::NamedShot(const std::string& name, int width, int height) const {
    const auto found = Views.find(name);
    if (found == Views.end()) throw std::runtime_error("There is no view '" + name + "'");
    const NamedView& view = found->second;
    // Dropping y keeps the base on the floor even when the root is raised or moves up and down.
    const Vec3 base = view.bone ? PositionOf(view.bone) : PositionOf("Root") * Vec3(1, 0, 1);
    // Whichever of height and width needs more room decides. For "front" in 480x800 the width asks
    // for 0.8 * 800 / 480 = 1.33, so the height of 1.42 wins; in 480x960 the width would, with
    // 1.6.
    const float span = std::max(view.height, view.width * static_cast<float>(height) / static_cast<float>(width));
    return {base + Vec3(0, view.above * _headHeight, 0), span * _headHeight, view.turn, view.tilt, width, height};
}

Bitmap DollViewer::Take(const Shot& shot) {
    for (MeshRenderer* renderer : _doll->GetAllBelow<MeshRenderer>()) {
        Material& material = renderer->GetMaterial();
        // Written for every shot, so a new skin colour needs no new dressing. Materials that do
        // not ask for the skin colour keep their own.
        if (material.GetFloat(Material::UsesSkinColorName) >= 1) material.SetMainColor(_skinColor);
        // The value is 0 for closed eyes and 1 for open ones, the reverse of what the name
        // suggests.
        material.SetFloat(Material::BlinkName, _eyesClosed ? 0 : 1);
    }
    Node& eye = _camera->GetNode();
    eye.SetRotation(CameraRotation(shot));
    // The projection is orthographic, so this distance does not affect how large the doll appears.
    eye.SetPosition(shot.center - eye.Forward() * CameraDistance);
    _camera->SetOrthographic(shot.span / 2);
    _camera->SetClear(Camera::Clear::Color, shot.background);
    _camera->SetTarget(std::make_shared<RenderTarget>(shot.width, shot.height));
    _camera->Render();
    return _camera->Target()->Read();
}

Bitmap MakeSheet(const std::vector<Bitmap>& pictures, int columns) {
    if (pictures.empty()) return {};
    const int count = static_cast<int>(pictures.size()), width = pictures[0].Width(), height = pictures[0].Height();
    // Keeps the divisions below from meeting 0, and a sheet from being wider than its pictures:
    // one picture asked for in 4 columns gets 1.
    columns = std::clamp(columns, 1, count);
    // Rows are rounded up, so 6 pictures in 4 columns take 2 rows. Cells left over show the first
    // picture's corner pixel, which is normally its background.
    Bitmap sheet(width * columns, height * ((count + columns - 1) / columns), pictures[0].At(0, 0));
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * width, i / columns * height);
    return sheet;
}

}  // namespace Lookbook

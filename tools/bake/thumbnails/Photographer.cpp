#include "bake/thumbnails/Photographer.h"

#include <algorithm>
#include <map>

#include "bake/wardrobe/Gltf.h"
#include "bake/wardrobe/kit/Paint.h"

namespace Bake::Wardrobe {
namespace {

using Engine::Bitmap;
using Engine::Model;
using Lookbook::Shot;

/// Pictures are taken at twice their size.
constexpr int kShot = 512;

/// A close view of the head: its middle from the head's, how much it shows, and from where.
struct CloseUp {
    Vec3 offset;
    float span, turn;
    bool withHair;
};

const std::map<std::string, CloseUp> kCloseUps{{"faces", {{0, -0.05f, 0}, 0.31f, 0, true}},
                                               {"eyes", {{0, -0.045f, 0.1f}, 0.225f, 0, true}},
                                               {"brows", {{-0.056f, -0.022f, 0.1f}, 0.112f, 0, false}},
                                               {"mouths", {{0, -0.118f, 0.1f}, 0.082f, 0, false}},
                                               {"glasses", {{0, -0.035f, 0.05f}, 0.3f, 14, true}},
                                               {"earrings", {{-0.13f, -0.1f, 0}, 0.125f, 48, true}},
                                               {"hair_accessories", {{0, 0.055f, 0}, 0.52f, 16, true}}};

/// From where each kind of item looks best by itself: degrees round the doll, and above level.
const std::map<std::string, Vec2> kAngles{
    {"shoes", {42, 14}}, {"necklaces", {0, 22}}, {"hand_items", {-28, 0}}, {"bags", {38, 6}}};

std::shared_ptr<Model> Parse(const std::string& bytes) {
    return Model::FromGlb({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

std::shared_ptr<Model> Read(Job& job, const std::string& path) {
    return Parse(job.Read(path));
}

std::shared_ptr<Model> WithoutSkin(const Model& whole) {
    auto part = std::make_shared<Model>(whole);
    for (Engine::ModelNode& node : part->nodes) {
        if (!node.mesh) continue;
        auto cloth = std::make_shared<Engine::Mesh>(*node.mesh);
        std::erase_if(cloth->sections, [&](const Engine::Mesh::Section& section) {
            return cloth->details[cloth->indices[section.firstIndex]].skin > 0;
        });
        node.mesh = cloth;
    }
    return part;
}

/// A pose with the arms at the sides, in which sleeves take less room and what a hand carries hangs upright.
std::shared_ptr<const Engine::Clip> ArmsDown(const Doll& doll) {
    Quat down = glm::angleAxis(glm::radians(-20.f), kFront), up = glm::inverse(down);
    return Parse(RigGlb(doll, {{.name = "pose", .tracks = {{"UpperArmL", {down, down}}, {"UpperArmR", {up, up}}}}}))
        ->clips.at(0);
}

/// The corners of the box round all that is visible.
std::pair<glm::ivec2, glm::ivec2> Extent(const Bitmap& picture) {
    glm::ivec2 low(picture.Width(), picture.Height()), high(0);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    return {low, high};
}

/// Takes a small picture to see how much of it is filled, then one in which that part is as large as a thumbnail.
/// Of something taller than `tallest` times its width, only the lower end is kept.
Bitmap Filling(Lookbook::DollViewer& viewer, Shot shot, float tallest = 100) {
    constexpr int kTrial = 160;
    shot.width = shot.height = kTrial;
    auto [low, high] = Extent(viewer.Take(shot.Fit(viewer.WornBounds())));
    low.y = std::max(low.y, high.y - int(tallest * (high.x - low.x)));
    int filled = std::max({high.x - low.x, high.y - low.y, kTrial / 4});
    shot.width = shot.height = int(0.92f * kShot * kTrial / filled);
    glm::ivec2 corner = (low + high) * shot.width / (2 * kTrial) - kShot / 2;
    return viewer.Take(shot).Cropped(corner.x, corner.y, kShot, kShot);
}

/// Cuts a close view to a rounded square.
Bitmap Rounded(Bitmap picture) {
    constexpr float kRadius = 90;
    for (int y = 0; y < kShot; ++y) {
        for (int x = 0; x < kShot; ++x) {
            Vec2 beyond = glm::max(glm::abs(Vec2(x, y) + 0.5f - kShot / 2.f) - (kShot / 2.f - kRadius), 0.f);
            uint8_t& alpha = picture.At(x, y).a;
            alpha = static_cast<uint8_t>(alpha * Clamp01(kRadius + 0.5f - glm::length(beyond)));
        }
    }
    return picture;
}

}  // namespace

std::string Photographer::Take(const Entry& entry, Job& job) {
    if (!_viewer) _viewer = std::make_unique<Lookbook::DollViewer>();
    _viewer->SetRig(*Read(job, Catalogue::RigPath(*entry.doll)));
    _viewer->SetSkinColor(Rgb(0xFDDCC8));
    std::shared_ptr<Model> part = Read(job, entry.ModelPath());
    bool onHead = entry.category->name == "hair" || kCloseUps.contains(entry.category->name);
    return (onHead ? OnHead(entry, *part, job) : Alone(entry, *part)).Halved().EncodePng();
}

Bitmap Photographer::Alone(const Entry& entry, const Model& part) {
    auto special = kAngles.find(entry.category->name);
    Vec2 angle = special == kAngles.end() ? Vec2(8, 6) : special->second;
    if (entry.category->name == "bags" && entry.recipe.Text("shape", "") == "backpack") angle.x = 152;
    _viewer->Wear(*WithoutSkin(part));
    _viewer->Pose(ArmsDown(*entry.doll), 0);
    return Filling(*_viewer, {.turn = angle.x, .tilt = angle.y}, entry.category->name == "bags" ? 1.4f : 100);
}

Bitmap Photographer::OnHead(const Entry& entry, const Model& part, Job& job) {
    auto closeUp = kCloseUps.find(entry.category->name);
    bool withHair = closeUp != kCloseUps.end() && closeUp->second.withHair;
    _viewer->Wear(part);
    for (const Entry& other : _catalogue.Entries()) {
        if (!other.isDefault || other.doll != entry.doll || other.category == entry.category) continue;
        if (other.category->name == "hair" ? withHair : kCloseUps.contains(other.category->name)) {
            _viewer->Wear(*Read(job, other.ModelPath()));
        }
    }
    if (closeUp == kCloseUps.end()) return Filling(*_viewer, {.turn = 18});
    return Rounded(_viewer->Take({.center = _viewer->PositionOf("DummyHead") + closeUp->second.offset,
                                  .span = closeUp->second.span,
                                  .turn = closeUp->second.turn,
                                  .width = kShot,
                                  .height = kShot}));
}

}  // namespace Bake::Wardrobe

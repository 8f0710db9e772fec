// Model::FromGlb: from glTF's terms to the engine's.
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/reflect/Coding.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Preparing.h"
#include "engine/render/model/GlbFile.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/render/model/Model.h"

namespace Engine {
namespace {

// `MostBones` also keeps a bone's number within the 16 bits that a point's weights give it.
constexpr size_t MostNodes = 4096, MostBones = 1024;
constexpr int DeepestNode = 128;

constexpr auto Require = GlbFile::Require;

Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirrors on both sides, because the matrix will take points that are already mirrored and must
// give mirrored ones. A shift of 2 along x becomes -2, while a scale of 3 along x stays 3.
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

/// Takes and gives x, y, z, w.
Vec4 MirroredRotation(Vec4 rotation) {
    // `isnormal` turns away zero, infinity and NaN alike, so the division below has a usable
    // divisor. Mirroring x keeps a turn about x and reverses one about y or z: (0, 0.7, 0, 0.7)
    // becomes (0, -0.7, 0, 0.7) before it is scaled to length 1.
    const float length = glm::length(rotation);
    Require(std::isnormal(length), "a rotation has no length");
    return rotation * Vec4(1, -1, -1, 1) / length;
}

/// `absent` unless the list has `count` numbers.
Vec4 VectorOf(const std::vector<double>& numbers, size_t count, Vec4 absent, size_t first = 0) {
    // The list's length is tested before anything is written, so a short list leaves `absent`
    // whole rather than half replaced.
    for (size_t i = 0; numbers.size() >= first + count && i < count; ++i) {
        // Written as "less than" so that NaN fails too.
        Require(std::abs(numbers[first + i]) < 1e9, "a number is too large");
        absent[static_cast<int>(i)] = static_cast<float>(numbers[first + i]);
    }
    return absent;
}

Color FromLinear(Vec4 linear) {
    const auto encoded = [](float c) { return std::pow(Clamp01(c), 1 / 2.2f); };
    return {encoded(linear.r), encoded(linear.g), encoded(linear.b), Clamp01(linear.a)};
}

// Without the key `to` keeps its value, so callers set the default first.
template <class T>
void ReadIfGiven(T& to, const Value& extras, std::string_view key) {
    if (const Value* given = extras.Find(key)) Read(to, *given);
}

void ReadMultiplier(Color& to, const Value& extras, std::string_view key) {
    Vec3 channels(to.r, to.g, to.b);
    ReadIfGiven(channels, extras, key);
    to = {channels.r, channels.g, channels.b};
}

Shading ShadingOf(const Value& name) {
    static const std::map<std::string, Shading> shadings = {{"toon", Shading::Toon},
                                                            {"unlit", Shading::Unlit},
                                                            {"additive", Shading::Additive},
                                                            {"glossy", Shading::Glossy}};
    // A material that names no shader is drawn as toon; other names must match exactly.
    const auto found = shadings.find(name.IsNull() ? "toon" : name.AsText());
    Require(found != shadings.end(), "a material names an unknown shader");
    return found->second;
}

// Takes a node's place from separate parts or, when there are 16 numbers, from a matrix, which
// then overrides all three. The result is mirrored once at the end, for both cases. The scale runs
// along the node's own axes, so mirroring leaves it alone.
void ReadPlace(ModelNode& node, const tinygltf::Node& source) {
    Vec3 position = VectorOf(source.translation, 3, Vec4(0));
    Vec4 rotation = VectorOf(source.rotation, 4, {0, 0, 0, 1});
    node.scale = VectorOf(source.scale, 3, Vec4(1));
    if (source.matrix.size() == 16) {
        glm::mat3 axes;
        // The matrix is stored by columns of four: the axes start at 0, 4 and 8, the shift at 12.
        for (int i = 0; i < 3; ++i) axes[i] = VectorOf(source.matrix, 3, {}, static_cast<size_t>(i) * 4);
        position = VectorOf(source.matrix, 3, {}, 12);
        node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
        // A quaternion cannot hold a reflection, so it goes into the sign of the x scale. This
        // must precede the division, which then flips the first axis back and leaves a pure
        // rotation for `quat_cast`.
        if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
        for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i];
        const Quat turn = glm::quat_cast(axes);
        rotation = {turn.x, turn.y, turn.z, turn.w};
    }
    rotation = MirroredRotation(rotation);
    node.position = Mirrored(position);
    // `Quat` takes w first, unlike the file's x, y, z, w.
    node.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
}

// Sorts a point's bones by falling share and makes the shares add up to 1. Shares (0.2, 0, 0.6, 0)
// have the sum 0.8 and give 0.75 for the third bone, then 0.25 for the first.
// `SkinnedMeshRenderer::Skin` counts on this order, as it stops at the first share of zero.
Mesh::Weights WeightsOf(Vec4 bones, Vec4 shares) {
    std::array<int, 4> order{0, 1, 2, 3};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return shares[a] > shares[b]; });
    shares = glm::clamp(shares, 0.f, 1.f);
    const float sum = shares.x + shares.y + shares.z + shares.w;
    Mesh::Weights weights;
    // Bones without a share are neither checked nor copied. If no share is above zero the loop
    // never runs, so a sum of zero is never divided by.
    for (size_t i = 0; i < 4 && shares[order[i]] > 0; ++i) {
        Require(bones[order[i]] >= 0 && bones[order[i]] < MostBones, "a point names a bone that is out of range");
        weights.bones[i] = static_cast<uint16_t>(bones[order[i]]);
        weights.shares[i] = shares[order[i]] / sum;
    }
    return weights;
}

/// Gives the points from `firstPoint` on the mean direction of the section's triangles that touch them.
void DeriveNormals(Mesh& mesh, size_t firstPoint, const Mesh::Section& section) {
    // Runs to the end of the mesh's indices, so the section must be the last one added.
    for (size_t i = section.firstIndex; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) -> Mesh::Point& { return mesh.points[mesh.indices[i + n]]; };
        // The edges are crossed in reverse because mirroring turned the triangle over. Corners
        // (0,0,0), (1,0,0), (0,1,0) face +z in the file; mirrored, the second is (-1,0,0), and
        // (0,1,0) x (-1,0,0) gives +z again. The product is left unnormalised, so larger triangles
        // weigh more.
        const Vec3 normal =
            glm::cross(corner(2).position - corner(0).position, corner(1).position - corner(0).position);
        for (size_t n = 0; n < 3; ++n) corner(n).normal += normal;
    }
    for (Mesh::Point& point : std::span(mesh.points).subspan(firstPoint)) {
        // A point that no triangle touches, or whose triangles cancel out, points up, as a zero
        // vector cannot be normalised.
        point.normal = glm::length(point.normal) > 0 ? glm::normalize(point.normal) : Vec3(0, 1, 0);
    }
}

// Reads one file into one model. Meshes and textures are made on first use and cached by their
// index in the file, so nodes and materials that name the same one share it. A failed `Require`
// abandons the whole model.
class ModelReader {
public:
    explicit ModelReader(std::span<const uint8_t> file) : _file(file), _source(_file.Contents()) {}

    std::shared_ptr<Model> Run() {
        Require(_source.nodes.size() <= MostNodes, "it has too many nodes");
        // Nodes are all read before they are linked, since a child's index may be higher than its
        // parent's.
        for (const tinygltf::Node& node : _source.nodes) _model->nodes.push_back(ReadNode(node));
        LinkNodes();
        for (const tinygltf::Animation& animation : _source.animations) _model->clips.push_back(ReadClip(animation));
        if (!_source.scenes.empty()) {
            // The default scene is -1 when the file names none; the first scene then serves.
            const tinygltf::Scene& scene = GlbFile::At(_source.scenes, std::max(_source.defaultScene, 0));
            _model->extras = GlbFile::ParseExtras(scene.extras_json_string);
        }
        return _model;
    }

private:
    struct Look {
        Surface surface;
        // Kept apart from the surface because it goes into the points' details, not into the
        // section.
        bool isSkin = false;
    };

    ModelNode ReadNode(const tinygltf::Node& source) {
        ModelNode node{.name = source.name, .children = source.children};
        ReadPlace(node, source);
        node.extras = GlbFile::ParseExtras(source.extras_json_string);
        ReadIfGiven(node.spring, node.extras, "spring");
        ReadIfGiven(node.collider, node.extras, "collider");
        // The extras speak in the file's space, so the collider's far end is mirrored like a
        // position.
        if (node.collider) node.collider->to = Mirrored(node.collider->to);
        if (source.mesh >= 0) node.mesh = MeshAt(source.mesh);
        if (node.mesh && source.skin >= 0) ReadSkin(node, GlbFile::At(_source.skins, source.skin));
        return node;
    }

    // Derives each node's parent from the child lists, then proves that the nodes form trees of
    // limited depth. `BuildTree` depends on both when it recurses.
    void LinkNodes() {
        std::vector<ModelNode>& nodes = _model->nodes;
        for (size_t i = 0; i < nodes.size(); ++i) {
            for (const int child : nodes[i].children) {
                // A parent that is already set means that the child was named before, be it by
                // another node or twice by the same one.
                Require(GlbFile::At(nodes, child).parent < 0, "a node has two parents");
                nodes[child].parent = static_cast<int>(i);
            }
        }
        for (const ModelNode& node : nodes) {
            int depth = 0;
            // Walks up from each node and counts. In a ring such as 3, 5, 3 the walk would never
            // reach -1, so the limit ends it; a node with 128 others above it still passes.
            for (int above = node.parent; above >= 0; above = nodes[above].parent) {
                Require(++depth <= DeepestNode, "its nodes form a ring or nest too deeply");
            }
        }
    }

    void ReadSkin(ModelNode& node, const tinygltf::Skin& skin) {
        Require(!skin.joints.empty() && skin.joints.size() <= MostBones, "a skin has no bones or too many");
        // The result is dropped: the call stands for its check of the index, since `Instantiate`
        // later uses bones as plain indices.
        for (const int bone : skin.joints) GlbFile::At(_source.nodes, bone);
        // Counted for each node rather than each mesh, because each skinned renderer keeps its own
        // bent points and bone matrices, even when the mesh is shared.
        _file.Spend(node.mesh->points.size() * sizeof(Mesh::Point) + skin.joints.size() * sizeof(Mat4));
        for (const Mesh::Weights& weights : node.mesh->weights) {
            // `WeightsOf` only held the numbers below `MostBones`. The mesh may be shared by nodes
            // with different skins, so each skin is checked against it anew.
            Require(*std::max_element(weights.bones.begin(), weights.bones.end()) < skin.joints.size(),
                    "a point names a bone that its skin lacks");
        }
        Require(!node.mesh->weights.empty(), "a skinned mesh has no weights");
        node.bones = skin.joints;
        // Identity stands for each bone if the file gives no matrices.
        node.toBones.assign(node.bones.size(), Mat4(1));
        if (skin.inverseBindMatrices < 0) return;
        const std::vector<Vec4> columns = _file.ReadAccessor(skin.inverseBindMatrices);
        // A matrix arrives as four columns, so 3 bones need 12 entries.
        Require(columns.size() >= node.bones.size() * 4, "a skin has too few matrices");
        for (size_t i = 0; i < node.bones.size(); ++i) {
            node.toBones[i] =
                Mirrored(Mat4(columns[4 * i], columns[4 * i + 1], columns[4 * i + 2], columns[4 * i + 3]));
        }
    }

    std::shared_ptr<const Mesh> MeshAt(int index) {
        // A reference into a `std::map` stays valid while entries are added, so the mesh can be
        // filled through it.
        std::shared_ptr<Mesh>& mesh = _meshes[index];
        if (mesh) return mesh;
        mesh = std::make_shared<Mesh>();
        for (const tinygltf::Primitive& primitive : GlbFile::At(_source.meshes, index).primitives) {
            AddSection(*mesh, primitive);
        }
        // Sections without bones at the end of the mesh left the weights short. With 100 skinned
        // points and then 20 plain ones, this brings the list from 100 to 120, one for each point.
        if (!mesh->weights.empty()) mesh->weights.resize(mesh->points.size());
        return mesh;
    }

    void AddSection(Mesh& mesh, const tinygltf::Primitive& primitive) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        const Look look =
            primitive.material < 0 ? Look() : ReadLook(GlbFile::At(_source.materials, primitive.material));
        // The file counts each primitive's points from 0, while the mesh keeps them all in one
        // list. After a primitive of 100 points, index 5 of the next becomes 105.
        const size_t firstPoint = mesh.points.size();
        AddPoints(mesh, primitive, look.isSkin);
        const size_t pointCount = mesh.points.size() - firstPoint;

        Mesh::Section section{static_cast<uint32_t>(mesh.indices.size()), 0, look.surface};
        if (primitive.indices < 0) {
            // Without indices, each three points in turn make a triangle.
            for (size_t i = 0; i < pointCount; ++i) mesh.indices.push_back(static_cast<uint32_t>(firstPoint + i));
        } else {
            for (const Vec4& index : _file.ReadAccessor(primitive.indices)) {
                // Checked while still a float, before the cast, for which a negative or oversized
                // number would be undefined.
                Require(index.x >= 0 && index.x < static_cast<float>(pointCount), "a triangle names a missing point");
                mesh.indices.push_back(static_cast<uint32_t>(firstPoint) + static_cast<uint32_t>(index.x));
            }
        }
        section.indexCount = static_cast<uint32_t>(mesh.indices.size()) - section.firstIndex;
        Require(section.indexCount % 3 == 0, "a triangle lacks a corner");
        // Has to wait until the section's indices are in place, and must come before the section
        // is moved away.
        if (!primitive.attributes.contains("NORMAL")) DeriveNormals(mesh, firstPoint, section);
        mesh.sections.push_back(std::move(section));
    }

    void AddPoints(Mesh& mesh, const tinygltf::Primitive& primitive, bool isSkin) {
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const std::vector<Vec4> positions = _file.ReadAccessor(primitive.attributes.at("POSITION"));
        // The sum is taken before the lists grow, and includes weights even for a mesh without
        // bones.
        _file.Spend(positions.size() * (sizeof(Mesh::Point) + sizeof(Mesh::Detail) + sizeof(Mesh::Weights)));
        // Gives one value per point whether or not the file has the attribute, so the loops below
        // can index every list alike. An absent normal is zero, which `DeriveNormals` needs as the
        // start of its sums.
        const auto attribute = [&](const char* name, Vec4 absent) {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return std::vector<Vec4>(positions.size(), absent);
            std::vector<Vec4> values = _file.ReadAccessor(found->second);
            Require(values.size() == positions.size(), "a mesh's attributes differ in length");
            return values;
        };
        const auto normals = attribute("NORMAL", {}), uvs = attribute("TEXCOORD_0", {});
        const auto colors = attribute("COLOR_0", Vec4(1));
        const auto skin = attribute("_SKIN", Vec4(1)), outline = attribute("_OUTLINE", Vec4(1));
        if (primitive.attributes.contains("JOINTS_0")) {
            const auto bones = attribute("JOINTS_0", {}), shares = attribute("WEIGHTS_0", {1, 0, 0, 0});
            // Pads for earlier primitives without bones, so that point and weights share an index.
            // This works only while this primitive's points are not yet added.
            mesh.weights.resize(mesh.points.size());
            for (size_t i = 0; i < positions.size(); ++i) mesh.weights.push_back(WeightsOf(bones[i], shares[i]));
        }
        for (size_t i = 0; i < positions.size(); ++i) {
            mesh.points.push_back({Mirrored(Vec3(positions[i])), Mirrored(Vec3(normals[i]))});
            // The skin share counts only on a skin material, where points without `_SKIN` get the
            // full 1; elsewhere it is 0.
            mesh.details.push_back({uvs[i], Pixel::From(FromLinear(colors[i])), Pixel::Byte(isSkin ? skin[i].x : 0),
                                    Pixel::Byte(outline[i].x)});
            mesh.bounds.Add(mesh.points.back().position);
        }
    }

    Look ReadLook(const tinygltf::Material& material) {
        const Value extras = GlbFile::ParseExtras(material.extras_json_string);
        Look look;
        Surface& surface = look.surface;
        surface.shading = ShadingOf(extras["shader"]);
        // Other modes, such as opaque, leave the surface's default.
        if (material.alphaMode == "MASK") surface.transparency = Transparency::CutOut;
        if (material.alphaMode == "BLEND") surface.transparency = Transparency::Blended;
        surface.doubleSided = material.doubleSided;
        surface.color = FromLinear(VectorOf(material.pbrMetallicRoughness.baseColorFactor, 4, Vec4(1)));
        surface.texture = TextureAt(material.pbrMetallicRoughness.baseColorTexture.index);

        // These are indices into the file's textures; -1 makes `TextureAt` return null.
        int blinkTexture = -1, skinMask = -1;
        ReadIfGiven(blinkTexture, extras, "blinkTexture");
        ReadIfGiven(skinMask, extras, "skinMask");
        surface.blinkTexture = TextureAt(blinkTexture);
        surface.skinMask = TextureAt(skinMask);
        ReadIfGiven(look.isSkin, extras, "skin");
        ReadMultiplier(surface.shade, extras, "shade");
        // Skin falls back on the general shade. If neither key is given, `skinShade` keeps its
        // default channels.
        ReadMultiplier(surface.skinShade, extras, extras.Find("skinShade") ? "skinShade" : "shade");
        ReadMultiplier(surface.outlineColor, extras, "outlineColor");
        ReadIfGiven(surface.outline, extras, "outline");
        ReadIfGiven(surface.rim, extras, "rim");
        ReadIfGiven(surface.gloss, extras, "gloss");
        ReadIfGiven(surface.order, extras, "order");
        return look;
    }

    std::shared_ptr<Texture> TextureAt(int index) {
        if (index < 0) return nullptr;
        // Cached by texture rather than by image, because repeating is set on the texture: two
        // that share an image may differ in it.
        std::shared_ptr<Texture>& texture = _textures[index];
        if (texture) return texture;
        const tinygltf::Texture& source = GlbFile::At(_source.textures, index);
        texture = Texture::FromFile(_file.ReadImage(source.source));
        Require(texture != nullptr, "a picture is damaged");
        _file.Spend(sizeof(Pixel) * texture->Width() * texture->Height());
        // No sampler means repeating, which is glTF's default. The horizontal mode alone decides
        // for both directions.
        texture->SetRepeats(source.sampler < 0 ||
                            GlbFile::At(_source.samplers, source.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE);
        return texture;
    }

    std::shared_ptr<Clip> ReadClip(const tinygltf::Animation& animation) {
        static const std::map<std::string, Track::Property> properties = {{"translation", Track::Property::Position},
                                                                          {"rotation", Track::Property::Rotation},
                                                                          {"scale", Track::Property::Scale}};
        auto clip = std::make_shared<Clip>();
        clip->name = animation.name;
        ReadIfGiven(clip->loops, GlbFile::ParseExtras(animation.extras_json_string), "loop");
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto property = properties.find(channel.target_path);
            // Skips channels that a track cannot hold, such as morph weights, and those without a
            // target.
            if (property == properties.end() || channel.target_node < 0) continue;
            Track track{GlbFile::At(_source.nodes, channel.target_node).name, property->second};
            // Tracks find their node by name, so an unnamed one could not be reached.
            if (track.node.empty()) continue;
            ReadKeys(track, GlbFile::At(animation.samplers, channel.sampler));
            clip->length = std::max(clip->length, track.times.back());
            clip->tracks.push_back(std::move(track));
        }
        return clip;
    }

    void ReadKeys(Track& track, const tinygltf::AnimationSampler& sampler) {
        const std::vector<Vec4> times = _file.ReadAccessor(sampler.input), values = _file.ReadAccessor(sampler.output);
        // A spline's value stands between its two tangents.
        const size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        Require(values.size() == times.size() * valuesPerKey, "a clip's times and values differ in number");
        for (size_t i = 0; i < times.size(); ++i) {
            // Equal times may follow each other, but the first may not be negative.
            Require(times[i].x >= (i > 0 ? times[i - 1].x : 0), "a clip's times do not rise");
            // A stepped key first repeats the previous value at the new time. Keys A at 0 and B at
            // 1 become A at 0, A at 1, B at 1, so blending between neighbours holds A and then
            // jumps.
            if (i > 0 && sampler.interpolation == "STEP") {
                track.times.push_back(times[i].x);
                track.values.push_back(track.values.back());
            }
            // Picks the middle of three for a spline and drops the tangents: key 2 reads value 2 *
            // 3 + 1 = 7. With one value per key, 1 / 2 is 0 and the index is the key's own.
            Vec4 value = values[i * valuesPerKey + valuesPerKey / 2];
            if (track.property == Track::Property::Position) value.x = -value.x;
            track.times.push_back(times[i].x);
            track.values.push_back(track.property == Track::Property::Rotation ? MirroredRotation(value) : value);
        }
    }

    // Must be declared before `_source`, which refers to its contents and is initialised from it.
    GlbFile _file;
    const tinygltf::Model& _source;
    std::shared_ptr<Model> _model = std::make_shared<Model>();
    std::map<int, std::shared_ptr<Mesh>> _meshes;
    std::map<int, std::shared_ptr<Texture>> _textures;
};

}  // namespace

// The draw states are gathered once, from the finished model, before any node is built from it.
std::shared_ptr<Model> Model::FromGlb(std::span<const uint8_t> file) {
    std::shared_ptr<Model> model = ModelReader(file).Run();
    // Its renderers wait for these before they show.
    const std::vector<DrawState> states = MeshRenderer::StatesOf(*model);
    Preparing::Add(states);
    return model;
}

}  // namespace Engine

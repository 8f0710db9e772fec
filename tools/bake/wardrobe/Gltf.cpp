/*
 * Builds binary glTF files in memory, for a doll's rig with its clips or for a single item.
 * `Document` owns the model and adds a rig joint, with its ancestors, when its name is first asked
 * for. `ItemWriter` fills a document in a fixed order: textures, chains, meshes and then the skin,
 * because materials name textures by index and the weights of the meshes decide which joints the
 * skin lists. `ItemGlb` returns the finished file, and `Fingerprint` hashes one written without
 * its pictures.
 */
#include "bake/wardrobe/Gltf.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "bake/frame/Files.h"
#include "bake/wardrobe/Atlas.h"

namespace Bake::Wardrobe {
namespace {

using Json = tinygltf::Value;
using Engine::Vec4;

Json Triple(Vec3 v) {
    return Json(Json::Array{Json(double(v.x)), Json(double(v.y)), Json(double(v.z))});
}

Json Triple(Color color) {
    return Triple(Vec3(color.r, color.g, color.b));
}

Json Wrapped(const std::string& key, Json::Object values) {
    return Json(Json::Object{{key, Json(std::move(values))}});
}

/// A glTF file in the making, whose nodes are copies of a doll's joints and whatever is hung on them.
class Document {
public:
    explicit Document(const Doll& doll) : _doll(doll) {
        model.asset.version = "2.0";
        model.asset.generator = "Corvane";
        model.buffers.emplace_back();
        model.scenes.emplace_back();
        model.defaultScene = 0;
    }

    /// The node of that name. One of the rig's is added, with its ancestors, when first asked for.
    int Node(const std::string& name) {
        if (auto known = _nodes.find(name); known != _nodes.end()) return known->second;
        Vec3 at = _doll.At(name);
        return AddNode(name, _doll.Find(name)->parent, at);
    }

    int AddNode(const std::string& name, const std::string& parent, Vec3 at) {
        int above = parent.empty() ? -1 : Node(parent), index = int(model.nodes.size());
        Vec3 local = above < 0 ? at : at - _places[above];
        tinygltf::Node& node = model.nodes.emplace_back();
        node.name = name;
        if (local != Vec3(0)) node.translation = {local.x, local.y, local.z};
        (above < 0 ? model.scenes[0].nodes : model.nodes[above].children).push_back(index);
        _places.push_back(at);
        return _nodes[name] = index;
    }

    Vec3 PlaceOf(int node) const { return _places[node]; }

    int AddView(const void* data, size_t size, int target = 0) {
        std::vector<unsigned char>& bytes = model.buffers[0].data;
        tinygltf::BufferView& view = model.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = size;
        view.target = target;
        bytes.insert(bytes.end(), static_cast<const unsigned char*>(data),
                     static_cast<const unsigned char*>(data) + size);
        bytes.resize((bytes.size() + 3) / 4 * 4);
        return int(model.bufferViews.size()) - 1;
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int target = 0,
                    int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        tinygltf::Accessor& accessor = model.accessors.emplace_back();
        accessor.bufferView = AddView(values.data(), values.size() * sizeof(T), target);
        accessor.componentType = component;
        accessor.type = type;
        accessor.count = values.size();
        return int(model.accessors.size()) - 1;
    }

    int AddTexture(const std::string& png) {
        tinygltf::Image& image = model.images.emplace_back();
        image.bufferView = AddView(png.data(), png.size());
        image.mimeType = "image/png";
        model.samplers.resize(1);
        model.samplers[0].wrapS = model.samplers[0].wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        tinygltf::Texture& texture = model.textures.emplace_back();
        texture.sampler = 0;
        return texture.source = int(model.images.size()) - 1;
    }

    std::string Bytes() {
        if (model.buffers[0].data.empty()) model.buffers.clear();
        std::ostringstream stream;
        tinygltf::TinyGLTF writer;
        writer.SetImageWriter(nullptr, nullptr);
        writer.WriteGltfSceneToStream(&model, stream, false, true);
        return stream.str();
    }

    tinygltf::Model model;

private:
    const Doll& _doll;
    std::map<std::string, int> _nodes;
    std::vector<Vec3> _places;
};

void AddClip(Document& document, const Clip& clip) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    animation.extras = Json(Json::Object{{"loop", Json(clip.loop)}});
    std::map<size_t, int> timelines;
    auto addChannel = [&](const std::string& bone, const char* property, size_t samples, int values) {
        if (!timelines.contains(samples)) {
            std::vector<float> times = Steps(0, float(samples - 1) / clip.samplesPerSecond, int(samples));
            timelines[samples] = document.AddAccessor(times, TINYGLTF_TYPE_SCALAR);
            document.model.accessors.back().minValues = {times.front()};
            document.model.accessors.back().maxValues = {times.back()};
        }
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = timelines[samples];
        sampler.output = values;
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = int(animation.samplers.size()) - 1;
        channel.target_node = document.Node(bone);
        channel.target_path = property;
    };
    for (const Clip::Track& track : clip.tracks) {
        std::vector<Vec4> turns;
        for (Quat q : track.rotations) turns.push_back(glm::normalize(Vec4(q.x, q.y, q.z, q.w)));
        if (!turns.empty())
            addChannel(track.bone, "rotation", turns.size(), document.AddAccessor(turns, TINYGLTF_TYPE_VEC4));
        if (const Path& moves = track.translations; !moves.empty()) {
            addChannel(track.bone, "translation", moves.size(), document.AddAccessor(moves, TINYGLTF_TYPE_VEC3));
        }
    }
    document.model.animations.push_back(std::move(animation));
}

/// Turns an item into a document's mesh, materials and skin.
class ItemWriter {
public:
    ItemWriter(const Item& item, bool draw) : _item(item), _atlas(item.panels), _document(item.doll) {
        if (draw && !item.panels.empty()) _document.AddTexture(_atlas.Draw(false));
        if (draw && _atlas.Blinks()) _document.AddTexture(_atlas.Draw(true));
    }

    std::string Write() {
        _document.Node("Root");
        for (const Chain& chain : _item.chains) AddChain(chain);
        if (!_item.dummy.empty()) _origin = _item.doll.At(_item.dummy);
        std::vector<Variant> variants;
        for (const Item::Surface& surface : _item.surfaces) {
            if (std::ranges::count(variants, surface.variant) == 0) variants.push_back(surface.variant);
        }
        for (const Variant& variant : variants) AddMesh(variant);
        if (_item.dummy.empty()) AddSkin();
        Json::Object extras;
        if (_item.heel > 0) extras["heel"] = Json(double(_item.heel));
        if (!_item.mark.empty()) extras["mark"] = Json(_item.mark);
        if (!extras.empty()) _document.model.scenes[0].extras = Json(extras);
        return _document.Bytes();
    }

private:
    using Triangles = std::vector<std::array<int, 3>>;

    void AddMesh(const Variant& variant) {
        std::string key = variant.worn ? "with" : "without";
        std::string name = variant.mark.empty() ? "Mesh" : "Mesh " + key + " " + variant.mark;
        int index = _document.AddNode(name, _item.dummy, _origin);
        tinygltf::Node& node = _document.model.nodes[index];
        node.mesh = int(_document.model.meshes.size());
        if (_item.dummy.empty()) node.skin = 0;
        if (!variant.mark.empty()) node.extras = Json(Json::Object{{key, Json(variant.mark)}});
        _document.model.meshes.emplace_back();
        for (const Item::Surface& surface : _item.surfaces) {
            if (surface.variant == variant) AddSurface(surface);
        }
    }

    void AddChain(const Chain& chain) {
        std::string parent = chain.parent;
        for (size_t i = 0; i < chain.points.size(); ++i) {
            _document.AddNode(chain.name + std::to_string(i), parent, chain.points[i]);
            parent = chain.name + std::to_string(i);
        }
        Json::Array colliders;
        for (const std::string& name : chain.colliders) colliders.emplace_back(name);
        Json::Object spring{{"stiffness", Json(double(chain.stiffness))},
                            {"damping", Json(double(chain.damping))},
                            {"gravity", Json(double(chain.gravity))},
                            {"radius", Json(double(chain.radius))},
                            {"maxAngle", Json(double(chain.maxAngle))}};
        if (!colliders.empty()) spring["colliders"] = Json(colliders);
        _document.model.nodes[_document.Node(chain.name + "0")].extras = Wrapped("spring", spring);
    }

    /// Sorts the triangles into primitives, so that none pays for a texture or an outline that it does not have, and
    /// skin is shaded apart from cloth.
    void AddSurface(const Item::Surface& surface) {
        std::map<std::array<bool, 3>, Triangles> kinds;
        for (const auto& triangle : surface.mesh.triangles) {
            bool textured = false, outlined = false, skin = false;
            for (int corner : triangle) {
                const Vertex& vertex = surface.mesh.vertices[corner];
                textured |= vertex.panel != PanelId::Plain;
                outlined |= vertex.outline * surface.finish.outline > 0;
                skin |= vertex.skin > 0;
            }
            kinds[{textured, outlined, skin}].push_back(triangle);
        }
        for (const auto& [kind, triangles] : kinds) {
            Finish finish = surface.finish;
            if (!kind[1]) finish.outline = 0;
            AddPrimitive(surface.mesh, triangles, finish, kind[0]);
        }
    }

    void AddPrimitive(const Mesh& mesh, const Triangles& triangles, const Finish& finish, bool textured) {
        std::vector<const Vertex*> vertices;
        std::vector<uint16_t> indices;
        std::vector<int> renumbered(mesh.vertices.size(), -1);
        for (const auto& triangle : triangles) {
            for (int corner : triangle) {
                if (renumbered[corner] < 0) {
                    renumbered[corner] = int(vertices.size());
                    vertices.push_back(&mesh.vertices[corner]);
                }
                indices.push_back(uint16_t(renumbered[corner]));
            }
        }
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = _document.AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                                                  TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        bool skin = std::any_of(vertices.begin(), vertices.end(), [](const Vertex* v) { return v->skin > 0; });
        primitive.material = AddMaterial(finish, textured, skin);

        auto& attributes = primitive.attributes;
        attributes["POSITION"] = AddPositions(vertices);
        attributes["NORMAL"] = Gather(vertices, TINYGLTF_TYPE_VEC3, [](auto& v) { return glm::normalize(v.normal); });
        attributes["COLOR_0"] = Gather(vertices, TINYGLTF_TYPE_VEC4, [](auto& v) {
            Vec4 color = glm::clamp(Vec4(v.color.r, v.color.g, v.color.b, v.color.a), 0.f, 1.f);
            return glm::pow(color, Vec4(2.2f, 2.2f, 2.2f, 1));
        });
        if (textured)
            attributes["TEXCOORD_0"] = Gather(vertices, TINYGLTF_TYPE_VEC2, [&](auto& v) { return _atlas.Place(v); });
        if (skin) attributes["_SKIN"] = Gather(vertices, TINYGLTF_TYPE_SCALAR, [](auto& v) { return v.skin; });
        if (finish.outline > 0)
            attributes["_OUTLINE"] = Gather(vertices, TINYGLTF_TYPE_SCALAR, [](auto& v) { return v.outline; });
        if (_item.dummy.empty()) AddWeights(vertices, primitive);
        _document.model.meshes.back().primitives.push_back(std::move(primitive));
    }

    template <class Read>
    int Gather(const std::vector<const Vertex*>& vertices, int type, Read read) {
        std::vector<std::invoke_result_t<Read, const Vertex&>> values;
        values.reserve(vertices.size());
        for (const Vertex* vertex : vertices) values.push_back(read(*vertex));
        return _document.AddAccessor(values, type, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    int AddPositions(const std::vector<const Vertex*>& vertices) {
        Vec3 low(1e9f), high(-1e9f);
        int index = Gather(vertices, TINYGLTF_TYPE_VEC3, [&](const Vertex& v) {
            Vec3 position = v.position - _origin;
            low = glm::min(low, position);
            high = glm::max(high, position);
            return position;
        });
        _document.model.accessors[index].minValues = {low.x, low.y, low.z};
        _document.model.accessors[index].maxValues = {high.x, high.y, high.z};
        return index;
    }

    void AddWeights(const std::vector<const Vertex*>& vertices, tinygltf::Primitive& primitive) {
        std::vector<std::array<uint8_t, 4>> joints(vertices.size());
        std::vector<Vec4> amounts(vertices.size(), Vec4(0));
        for (size_t i = 0; i < vertices.size(); ++i) {
            int slot = 0;
            for (const Weights::Share& share : vertices[i]->weights.Strongest()) {
                joints[i][slot] = JointOf(share.bone);
                amounts[i][slot++] = share.amount;
            }
        }
        primitive.attributes["JOINTS_0"] = _document.AddAccessor(
            joints, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        primitive.attributes["WEIGHTS_0"] =
            _document.AddAccessor(amounts, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    uint8_t JointOf(const std::string& bone) {
        int node = _document.Node(bone);
        size_t index = std::find(_joints.begin(), _joints.end(), node) - _joints.begin();
        if (index == _joints.size()) _joints.push_back(node);
        return uint8_t(index);
    }

    void AddSkin() {
        std::vector<glm::mat4> inverses;
        for (int node : _joints) inverses.push_back(glm::translate(glm::mat4(1), -_document.PlaceOf(node)));
        tinygltf::Skin& skin = _document.model.skins.emplace_back();
        skin.joints = _joints;
        skin.skeleton = _document.Node("Root");
        skin.inverseBindMatrices = _document.AddAccessor(inverses, TINYGLTF_TYPE_MAT4);
    }

    int AddMaterial(const Finish& finish, bool textured, bool skin) {
        tinygltf::Material& material = _document.model.materials.emplace_back();
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.pbrMetallicRoughness.baseColorTexture.index = textured ? 0 : -1;
        material.alphaMode = std::array{"OPAQUE", "MASK", "BLEND"}[int(finish.alpha)];
        material.doubleSided = finish.doubleSided;
        Json::Object extras{{"skin", Json(skin)},
                            {"outline", Json(double(finish.outline))},
                            {"gloss", Json(double(finish.gloss))},
                            {"order", Json(finish.order)}};
        if (finish.shade) extras["shade"] = Triple(*finish.shade);
        if (finish.outlineColor) extras["outlineColor"] = Triple(*finish.outlineColor);
        if (finish.rim) extras["rim"] = Json(double(*finish.rim));
        if (textured && _atlas.Blinks()) extras["blinkTexture"] = Json(1);
        material.extras = Json(extras);
        return int(_document.model.materials.size()) - 1;
    }

    const Item& _item;
    Atlas _atlas;
    Document _document;
    Vec3 _origin{};
    std::vector<int> _joints;
};

}  // namespace

std::string RigGlb(const Doll& doll, const std::vector<Clip>& clips) {
    Document document(doll);
    for (const Joint& joint : doll.Joints()) {
        int node = document.Node(joint.name);
        if (joint.radius <= 0) continue;
        Json::Object collider{{"radius", Json(double(joint.radius))}};
        if (joint.to) {
            collider["to"] = Triple(*joint.to - joint.at);
            collider["endRadius"] = Json(double(joint.endRadius));
        }
        document.model.nodes[node].extras = Wrapped("collider", collider);
    }
    for (const Clip& clip : clips) AddClip(document, clip);
    return document.Bytes();
}

std::string ItemGlb(const Item& item) {
    return ItemWriter(item, true).Write();
}

std::string Fingerprint(const Item& item) {
    std::string text = ItemWriter(item, false).Write();
    for (const Panel& panel : item.panels) text += panel.svg + '\n' + panel.closedSvg + '\n';
    return Hash(text);
}

}  // namespace Bake::Wardrobe

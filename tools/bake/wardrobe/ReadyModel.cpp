/*
 * Parses a finished binary glTF model from memory, requires its skins' joints to lie on the doll's
 * skeleton, and returns its triangle count. The set of accepted nodes is gathered first, by name
 * and then down through the children, so that extra bones are allowed as long as they hang from a
 * known one.
 */
#include "bake/wardrobe/ReadyModel.h"

#include <tiny_gltf.h>

#include <set>

namespace Bake::Wardrobe {
namespace {

/// The nodes that are the rig's own or hang below one that is.
std::set<int> NodesOnRig(const tinygltf::Model& model, const Doll& doll) {
    std::set<int> found;
    std::vector<int> open;
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        if (doll.Find(model.nodes[i].name)) open.push_back(int(i));
    }
    while (!open.empty()) {
        int node = open.back();
        open.pop_back();
        const std::vector<int>& children = model.nodes.at(node).children;
        // A rig bone below another is both a starting node and a child, so it can come up twice;
        // the failed insert keeps its children from being walked again.
        if (found.insert(node).second) open.insert(open.end(), children.begin(), children.end());
    }
    return found;
}

}  // namespace

int CheckReadyModel(const std::string& bytes, const Doll& doll, const Recipe& recipe) {
    tinygltf::Model model;
    std::string error, warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
            &model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
        recipe.Fail("the model is no binary glTF file: " + error);
    }
    std::set<int> onRig = NodesOnRig(model, doll);
    for (const tinygltf::Skin& skin : model.skins) {
        for (int joint : skin.joints) {
            if (!onRig.contains(joint)) recipe.Fail("the rig has no bone " + model.nodes.at(joint).name);
        }
    }
    size_t corners = 0;
    for (const tinygltf::Node& node : model.nodes) {
        if (node.mesh < 0) continue;
        for (const tinygltf::Primitive& primitive : model.meshes.at(node.mesh).primitives) {
            // Indexed primitives count their indices, others their positions. A mesh that two
            // nodes use counts twice, as it is drawn twice.
            corners +=
                model.accessors.at(primitive.indices >= 0 ? primitive.indices : primitive.attributes.at("POSITION"))
                    .count;
        }
    }
    // Three corners make a triangle, as in a triangle list: 36 indices give 12.
    return int(corners / 3);
}

}  // namespace Bake::Wardrobe

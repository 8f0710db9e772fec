/*
 * Shapes enter their build functions in one shared table by name, normally while globals are being
 * initialised. Shape::Make then looks up the recipe's `shape`, lets that function fill an Item
 * through Add, AddPanel and AddChain, and returns the item once Check has passed. Failures that
 * concern the recipe go through Recipe::Fail, so they carry its file and line.
 */
#include "bake/wardrobe/Item.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace Bake::Wardrobe {
namespace {

// A static inside the function exists by the time the first Shape constructor needs it, whichever
// source file's globals are initialised first.
std::map<std::string, Shape::Build>& Shapes() {
    static std::map<std::string, Shape::Build> shapes;
    return shapes;
}

}  // namespace

Weights Chain::WeightsAt(float t) const {
    int last = int(points.size()) - 2;
    auto bone = [&](int index) { return Weights(index < 0 ? parent : name + std::to_string(std::min(index, last))); };
    // Each bone has full weight at the middle of its segment. With four points there are three
    // bones: t = 0 gives -0.5 and the parent alone, t = 0.5 gives 1 and bone 1 alone, and t = 1
    // gives 2.5, where the clamp in `bone` makes both neighbours bone 2.
    float place = Clamp01(t) * float(last + 1) - 0.5f;
    if (place < 0) return bone(-1).Toward(bone(0), 1 + 2 * place);
    return bone(int(place)).Toward(bone(int(place) + 1), place - std::floor(place));
}

void Item::Add(const Mesh& mesh, const Finish& finish, const Variant& variant) {
    // The variant must match as well as the finish, because a merged surface can't be shown and
    // hidden in parts.
    auto same = std::find_if(surfaces.begin(), surfaces.end(),
                             [&](const Surface& s) { return s.finish == finish && s.variant == variant; });
    if (same == surfaces.end()) {
        surfaces.push_back({finish, mesh, variant});
    } else {
        same->mesh.Add(mesh);
    }
}

PanelId Item::AddPanel(int width, int height, std::string svg, std::string closedSvg) {
    panels.push_back({width, height, std::move(svg), std::move(closedSvg)});
    return PanelId(panels.size());
}

Chain Item::AddChain(Chain chain) {
    // The caller gets a copy, which stays valid when a later chain makes the vector grow; changing
    // it does not change the item.
    return chains.emplace_back(std::move(chain));
}

int Item::TriangleCount() const {
    // Surfaces with and without the same mark exclude each other, so the larger sum counts. With
    // 500 triangles unmarked, 300 for a worn hat and 200 for none, the result is 500 + 300 = 800.
    std::map<std::string, std::array<size_t, 2>> byMark;
    for (const Surface& surface : surfaces)
        byMark[surface.variant.mark][surface.variant.worn] += surface.mesh.triangles.size();
    size_t count = 0;
    for (const auto& [name, counts] : byMark) count += std::max(counts[0], counts[1]);
    return int(count);
}

void Item::Check() const {
    std::set<std::string> own;
    auto require = [&](const std::string& name) {
        if (!own.contains(name) && !doll.Find(name)) recipe.Fail("the rig has no bone " + name);
    };
    // `own` is still empty in this loop, so parents and colliders must be the doll's; the item's
    // own bones become valid for vertices afterwards.
    for (const Chain& chain : chains) {
        if (chain.points.size() < 2) recipe.Fail("the chain " + chain.name + " needs two points");
        require(chain.parent);
        for (const std::string& collider : chain.colliders) require(collider);
    }
    for (const Chain& chain : chains) {
        for (size_t i = 0; i < chain.points.size(); ++i) own.insert(chain.name + std::to_string(i));
    }
    if (!dummy.empty()) require(dummy);
    if (TriangleCount() == 0) recipe.Fail("the shape built nothing");
    for (const Surface& surface : surfaces) {
        for (const Vertex& vertex : surface.mesh.vertices) {
            // A NaN or an infinity in either vector carries through the sum, so one test covers
            // both.
            if (!std::isfinite(glm::length(vertex.position + vertex.normal))) recipe.Fail("a vertex is not finite");
            std::vector<Weights::Share> shares = vertex.weights.Strongest();
            if (shares.empty() && dummy.empty()) recipe.Fail("a vertex is bound to no bone");
            for (const Weights::Share& share : shares) require(share.bone);
        }
    }
}

Shape::Shape(const std::string& name, Build build) {
    // Emplace leaves an existing entry alone and reports it. For a Shape at namespace scope
    // nothing can catch this exception, so the program ends at start.
    if (!Shapes().emplace(name, std::move(build)).second) throw std::logic_error("two shapes are named " + name);
}

Item Shape::Make(const Doll& doll, const Recipe& recipe) {
    auto shape = Shapes().find(recipe.Text("shape"));
    if (shape == Shapes().end()) recipe.Fail("there is no shape " + recipe.Text("shape"));
    Item item(doll, recipe);
    // Logic errors from a build function gain the recipe's file and line here. Fail throws a
    // runtime_error, which passes through unchanged.
    try {
        shape->second(item);
    } catch (const std::logic_error& error) {
        recipe.Fail(error.what());
    }
    item.Check();
    return item;
}

}  // namespace Bake::Wardrobe

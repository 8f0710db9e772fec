/*
 * Builds a node tree in two passes. The first creates all nodes asleep and attaches their
 * components, noting each component beside its data; the second reads the component fields, so
 * that a reference may name a node that comes later. Faults in keys, rects and fields are gathered
 * and thrown as one error once both passes are through. The data must outlive the constructor
 * call, because `_fields` points into it, and the nodes belong to the builder until `Wake` lets
 * them go.
 */
#include "engine/scene/SceneBuilder.h"

#include <cctype>
#include <map>

#include "engine/reflect/Coding.h"
#include "engine/scene/WidgetRect.h"

namespace Engine {
namespace {

// The result is minX, minY, maxX, maxY. A point has equal corners, so `[0.25, 1]` becomes (0.25,
// 1, 0.25, 1). Pivots are read here too; the caller keeps their first two numbers.
Vec4 ReadAnchors(const Value& from) {
    static const std::map<std::string_view, Vec4> named{
        {"center", {.5, .5, .5, .5}}, {"left", {0, .5, 0, .5}},      {"right", {1, .5, 1, .5}},
        {"top", {.5, 1, .5, 1}},      {"bottom", {.5, 0, .5, 0}},    {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},       {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},
        {"fill-x", {0, .5, 1, .5}},   {"fill-left", {0, 0, 0, 1}},   {"fill-right", {1, 0, 1, 1}},
        {"fill-y", {.5, 0, .5, 1}}};
    if (from.IsNull()) return named.at("center");
    if (from.IsText()) {
        const auto found = named.find(from.AsText());
        if (found == named.end()) from.Fail("unknown anchor '" + from.AsText() + "'");
        return found->second;
    }
    Vec4 anchors{0};
    Read(anchors, from);
    return from.Size() == 2 ? Vec4(anchors.x, anchors.y, anchors.x, anchors.y) : anchors;
}

template <class T>
T ReadOr(const Value& from, T value) {
    if (!from.IsNull()) Read(value, from);
    return value;
}

void ReadRect(WidgetRect& rect, const Value& data) {
    for (const Value& item : data.Items())
        if (const auto& key = item.Key();
            key != "anchor" && key != "pivot" && key != "at" && key != "size" && key != "margin")
            item.Fail("a rect has anchor, pivot, at, size and margin");
    const Vec4 anchors = ReadAnchors(data["anchor"]), margin = ReadOr(data["margin"], Vec4(0));
    const Vec2 min(anchors), max(anchors.z, anchors.w);
    // A named stretch takes the middle of its anchors as pivot: `fill-top` spans (0, 1) to (1, 1),
    // which gives (0.5, 1), on the top edge. Anchors given as numbers keep the center.
    const bool keepsToEdge = min != max && data["anchor"].IsText();
    const Vec2 pivot = data.Find("pivot") ? Vec2(ReadAnchors(data["pivot"]))
                       : keepsToEdge      ? (min + max) / 2.0f
                                          : Vec2(.5f);
    Vec2 position = ReadOr(data["at"], Vec2(0)), size = ReadOr(data["size"], Vec2(100));
    for (int axis = 0; axis < 2; ++axis) {
        if (min[axis] == max[axis]) continue;
        // On a stretched axis the size is what is added to the anchored span, so margins make it
        // negative. Left 20 and right 40 with a pivot of 0.5 give a size of -60 and move the
        // position by 20 - 30 = -10.
        size[axis] = -margin[axis] - margin[axis + 2];
        position[axis] += margin[axis] + size[axis] * pivot[axis];
    }
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

Object* Pick(Node* node, const std::function<bool(Object*)>& accepts) {
    if (!node) return nullptr;
    // Components are offered before the node, so a test that accepts both gets a component.
    for (Component* component : node->Components())
        if (accepts(component)) return component;
    return accepts(node) ? node : nullptr;
}

/// The nearest of `queue` and the nodes below them at which `path` begins and leads to an accepted object.
Object* Search(std::vector<Node*> queue, std::string_view path, const std::function<bool(Object*)>& accepts) {
    const std::string_view name = path.substr(0, path.find('/'));
    // A path without a slash, such as `Title`, leaves `rest` empty; `min` keeps the start inside
    // the path, since `substr` throws beyond its end.
    const std::string_view rest = path.substr(std::min(path.size(), name.size() + 1));
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (Object* found = node->Name() == name ? Pick(node->Find(rest), accepts) : nullptr) return found;
        // A node whose name fits but whose path leads nowhere is still searched below. The queue
        // grows during the walk, which is why the loop goes by index.
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

}  // namespace

template <class Step>
void SceneBuilder::Attempt(Step step) {
    try {
        step();
    } catch (const DataError& error) {
        if (_faults.find(error.what()) == std::string::npos)
            _faults += (_faults.empty() ? "" : "\n") + std::string(error.what());
    }
}

SceneBuilder::SceneBuilder(const Value& nodes, Node* parent, std::function<bool(std::string_view)> knowsText) {
    if (nodes.Size() == 0) nodes.Fail("there are no nodes");
    for (const Value& data : nodes.Items()) _roots.push_back(&Build(data, parent));
    ReadFields(std::move(knowsText));
    if (_faults.empty()) return;
    // The destructor does not run for an object whose constructor throws, so the roots must be
    // destroyed here.
    for (Node* root : _roots) root->Destroy();
    throw DataError(_faults);
}

SceneBuilder::~SceneBuilder() {
    for (Node* root : _roots) root->Destroy();
}

Node& SceneBuilder::Wake() {
    // Emptying `_roots` keeps the destructor from destroying the woken nodes. Call this once only:
    // a second call would have no first root to return.
    const std::vector<Node*> roots = std::exchange(_roots, {});
    for (Node* root : roots) root->RefreshActive();
    return *roots.front();
}

// Each key is attempted on its own, so one bad key does not hide the faults of the others.
Node& SceneBuilder::Build(const Value& data, Node* parent) {
    Node& node = Node::CreateAsleep(data["name"].IsNull() ? "" : data["name"].ToText(), parent);
    // The rectangle has the last word on x and y, and the children need it.
    for (const Value& item : data.Items()) Attempt([&] { BuildKey(node, item); });
    if (const Value* rect = data.Find("rect"))
        Attempt([&] { ReadRect(static_cast<WidgetRect&>(node.Attach(new WidgetRect())), *rect); });
    for (const Value& child : data["children"].Items()) Build(child, &node);
    return node;
}

void SceneBuilder::BuildKey(Node& node, const Value& item) {
    const std::string& key = item.Key();
    if (key == "name" || key == "rect" || key == "children" || key == "slot") return;
    if (key == "active") return Read(node._activeSelf, item);
    if (key == "tag") return Read(node._tag, item);
    if (key == "layer") return node.SetLayer(Layers::Index(item.AsText()));
    if (key == "position") return Read(node._position, item);
    if (key == "z") return Read(node._position.z, item);
    if (key == "rotation") return Read(node._rotation, item);
    if (key == "scale") return Read(node._scale, item);

    // `Image#2` is looked up as `Image`; the suffix only keeps the keys of one node distinct.
    const TypeInfo* type = TypeInfo::Find(std::string_view(key).substr(0, key.find('#')));
    if (!type || !type->create) item.Fail(std::isupper(key[0]) ? "unknown class" : "unknown key or parameter");
    // Held by a smart pointer until it is known to be a component, since `Fail` throws.
    std::unique_ptr<Object> object(type->create());
    if (!IsA<Component>(object.get())) item.Fail("this class is no component");
    _fields.emplace_back(&node.Attach(static_cast<Component*>(object.release())), &item);
}

void SceneBuilder::ReadFields(std::function<bool(std::string_view)> knowsText) {
    // The one context serves all components: `find` captures this variable by reference, so it
    // must be set before each read for relative paths to start at the right node.
    Node* reading = nullptr;
    const auto find = [&](std::string_view path, const Accepts& accepts) { return Find(*reading, path, accepts); };
    const ReadContext context{true, find, std::move(knowsText)};
    for (const auto& entry : _fields) {
        reading = &entry.first->GetNode();
        const ObjectView view = entry.first->Reflect();
        Attempt([&] { view.type->Read(view.address, *entry.second, context); });
    }
}

Object* SceneBuilder::Find(Node& from, std::string_view path, const Accepts& accepts) const {
    if (path.empty()) {
        for (Node* node = &from; node; node = Above(*node))
            if (Object* found = Pick(node, accepts)) return found;
        return nullptr;
    }
    if (path.starts_with('.')) return Pick(from.Find(path), accepts);
    if (!path.starts_with('/')) return FindNear(from, path, accepts);
    for (Node* root : _roots) {
        const std::string prefix = "/" + root->Name();
        if (path == prefix) return Pick(root, accepts);
        // The slash after the prefix keeps a root `Hub` from catching `/Hub2/Bar`. The first root
        // with the right name decides, even if the rest of the path fails there.
        if (path.starts_with(prefix + "/")) return Pick(root->Find(path.substr(prefix.size() + 1)), accepts);
    }
    return nullptr;
}

Object* SceneBuilder::FindNear(Node& from, std::string_view path, const Accepts& accepts) const {
    for (Node* node = &from; node; node = Above(*node))
        if (Object* found = Search(node->Children(), path, accepts)) return found;
    // The loop looks only at children, so the roots' own names are first tried here.
    return Search(_roots, path, accepts);
}

// A reference never leaves the nodes being built.
Node* SceneBuilder::Above(const Node& node) const {
    return std::find(_roots.begin(), _roots.end(), &node) == _roots.end() ? node.Parent() : nullptr;
}

}  // namespace Engine
